#include "app/start_up.h"

#include <exception>

#include "app/main_form.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora {

int RunProgram(int argc, char** argv) {
  TApplication application(argc, argv);
  QtUserDialogs dialogs;
  UserDialogs* previous = InstallDialogs(&dialogs);
  int result = 0;
  try {
    application.SetTitle("Velmora II");
    application.CreateForm(Form1);
    result = application.Run();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("");
  }
  InstallDialogs(previous);
  return result;
}

}  // namespace velmora
