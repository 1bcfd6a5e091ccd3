#include "app/start_up.h"

#include <exception>

#include "app/main_form.h"
#include "settings/setting.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"

#ifdef VELMORA_TRANSFER_EDITION
#include "edition/builtin_texts.h"
#include "toolkit/ui/qt_user_dialogs.h"
#else
#include "road/windows/element_dialog.h"
#include "road/windows/grade_break_dialog.h"
#include "road/windows/intersection_dialog.h"
#include "road/windows/road_window.h"
#include "road/windows/station_dialog.h"
#include "settings/confirmation_dialog.h"
#include "settings/translation_table.h"
#endif

namespace velmora {

namespace {

void ConnectSettingsDialog() {
  SetSettingsMainWindow({
      [] { Form1->SetEnabled(true); },
      [] { Form1->InitDataShowView(); },
      [] { Form1->RefleshDataShowView(); },
      [](const std::string& hint) { Form1->StatusBar1.Panels(2).SetText(hint); },
  });
}

#ifndef VELMORA_TRANSFER_EDITION
void ConnectRoadWindow() {
  SetRoadMainWindow({
      [] { Form1->HelpOnStart = false; },
      [] { Form1->SetEnabled(true); },
      [] { Form1->Show(); },
  });
}

// The windows in the order the others rely on; 0, or the exit code when the
// program cannot start.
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
#else
int CreateWindows(TApplication& application) {
  application.CreateForm(Form1);
  ConnectMainWindow();
  application.CreateForm(Form2);
  return 0;
}
#endif

}  // namespace

void ConnectMainWindow() {
  ConnectSettingsDialog();
#ifndef VELMORA_TRANSFER_EDITION
  ConnectRoadWindow();
#endif
}

int RunProgram(int argc, char** argv) {
  TApplication application(argc, argv);
#ifdef VELMORA_TRANSFER_EDITION
  QtUserDialogs dialogs;
  BuiltinTexts texts;
  const TextSource* previousTexts = InstallTextSource(&texts);
#else
  ConfirmationDialogs dialogs;
#endif
  UserDialogs* previous = InstallDialogs(&dialogs);
  int result = 0;
  try {
    application.SetTitle("Velmora II");
    result = CreateWindows(application);
    if (result == 0) result = application.Run();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("");
  }
  InstallDialogs(previous);
#ifdef VELMORA_TRANSFER_EDITION
  InstallTextSource(previousTexts);
#endif
  return result;
}

}  // namespace velmora
