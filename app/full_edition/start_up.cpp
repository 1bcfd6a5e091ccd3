// The full edition's start-up: the confirmation dialog for questions, the
// translation table for texts (the main window builds it) and the road
// windows.

#include "app/main_form.h"
#include "app/start_up.h"
#include "app/start_up_edition.h"
#include "road/windows/intersection_dialog.h"
#include "road/windows/element_dialog.h"
#include "road/windows/station_dialog.h"
#include "road/windows/road_window.h"
#include "road/windows/grade_break_dialog.h"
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
  application.CreateForm(FormRoadCalculate);
  application.CreateForm(FormIntersectionInport);
  application.CreateForm(FormMainPileInport);
  application.CreateForm(FormlongSlopesInport);
  application.CreateForm(FormPileInport);
  application.CreateForm(FormMessage);
  return 0;
}

void ConnectEditionWindows() {
  SetRoadMainWindow({
      [] { Form1->HelpOnStart = false; },
      [] { Form1->SetEnabled(true); },
      [] { Form1->Show(); },
  });
}

}  // namespace velmora
