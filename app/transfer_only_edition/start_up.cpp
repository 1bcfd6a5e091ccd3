// The transfer-only edition's start-up: plain message boxes, the built-in
// texts and no windows beyond the main window and the settings dialog.

#include "app/main_form.h"
#include "app/start_up.h"
#include "app/start_up_edition.h"
#include "edition/builtin_texts.h"
#include "settings/setting.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora {

struct EditionServices::Parts {
  QtUserDialogs dialogs;
  BuiltinTexts texts;
  const TextSource* previousTexts = nullptr;
  UserDialogs* previousDialogs = nullptr;
};

EditionServices::EditionServices() : parts_(std::make_unique<Parts>()) {
  parts_->previousTexts = InstallTextSource(&parts_->texts);
  parts_->previousDialogs = InstallDialogs(&parts_->dialogs);
}

EditionServices::~EditionServices() {
  InstallDialogs(parts_->previousDialogs);
  InstallTextSource(parts_->previousTexts);
}

int CreateWindows(TApplication& application) {
  application.CreateForm(Form1);
  ConnectMainWindow();
  application.CreateForm(Form2);
  return 0;
}

void ConnectEditionWindows() {}

}  // namespace velmora
