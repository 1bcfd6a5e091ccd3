// The full edition's start-up: the confirmation dialog for questions, the
// translation table for texts (the main window builds it) and the road
// windows.

#include "app/main_form.h"
#include "app/start_up.h"
#include "app/start_up_edition.h"
#include "app/full_edition/road_window_link.h"
#include "road/windows/road_window.h"
#include "settings/translation_table.h"
#include "settings/confirmation_dialog.h"
#include "settings/setting.h"
#include "toolkit/ui/application.h"

namespace velmora {

struct EditionServices::Parts {
  ConfirmationDialogs dialogs;
  UserDialogs* previousDialogs = nullptr;
};

EditionServices::EditionServices() : parts_(std::make_unique<Parts>()) {
  parts_->previousDialogs = InstallDialogs(&parts_->dialogs);
}

EditionServices::~EditionServices() { InstallDialogs(parts_->previousDialogs); }

int CreateWindows(TApplication& application) {
  application.CreateForm(Form1);
  if (!Form1->LanguageTable) return kLanguageTableExitCode;
  ConnectMainWindow();
  application.CreateForm(Form2);
  RoadWindow* road = nullptr;
  application.CreateForm(road);
  ConnectRoadWindow(*road);
  application.CreateForm(FormMessage);
  return 0;
}

// The road window is created after the main window connects; it is
// connected where it is created (ConnectRoadWindow).
void ConnectEditionWindows() {}

void ConnectRoadWindow(RoadWindow& road) {
  road.SetMainWindow({
      [] { Form1->HelpOnStart = false; },
      [] { Form1->SetEnabled(true); },
      [] { Form1->Show(); },
  });
  Form1->Road = &road;
}

}  // namespace velmora
