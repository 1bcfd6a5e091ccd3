#include "app/start_up.h"

#include <exception>

#include "app/main_form.h"
#include "app/start_up_edition.h"
#include "settings/setting.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"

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

}  // namespace

void ConnectMainWindow() {
  ConnectSettingsDialog();
  ConnectEditionWindows();
}

int RunProgram(int argc, char** argv) {
  TApplication application(argc, argv);
  EditionServices services;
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
  return result;
}

}  // namespace velmora
