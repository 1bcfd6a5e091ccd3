#include "app/start_up.h"

#include <exception>
#include <memory>

#include "app/main_window.h"
#include "edition/edition.h"
#include "road/windows/road_window.h"
#include "settings/confirmation_dialog.h"
#include "settings/settings_dialog.h"
#include "settings/translation_table.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/dispatch.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora {

namespace {

bool TextsFromTranslationFiles(const Edition& edition) {
  return edition.texts == EditionTexts::TranslationFiles;
}

// What the edition installs for the program's life: its user dialogs (the
// confirmation dialog asks the questions of an edition with translation
// files, plain message boxes those of the other). The texts are the main
// window's. The destructor restores what was there.
class EditionServices {
 public:
  explicit EditionServices(const Edition& edition) {
    if (TextsFromTranslationFiles(edition)) {
      auto confirmations = std::make_unique<FullEditionDialogs>();
      confirmations_ = confirmations.get();
      dialogs_ = std::move(confirmations);
    } else {
      dialogs_ = std::make_unique<QtUserDialogs>();
    }
    previousDialogs_ = InstallDialogs(dialogs_.get());
  }
  ~EditionServices() { InstallDialogs(previousDialogs_); }
  EditionServices(const EditionServices&) = delete;
  EditionServices& operator=(const EditionServices&) = delete;

  // Null in an edition whose questions need no confirmation dialog.
  FullEditionDialogs* Confirmations() const { return confirmations_; }

 private:
  std::unique_ptr<QtUserDialogs> dialogs_;
  FullEditionDialogs* confirmations_ = nullptr;
  UserDialogs* previousDialogs_ = nullptr;
};

// Creates the edition's windows in the order the others rely on; 0, or the
// exit code when the program cannot start.
int CreateWindows(TApplication& application, const Edition& edition, EditionServices& services) {
  MainWindow& window = application.CreateForm<MainWindow>(edition);
  if (TextsFromTranslationFiles(edition) && !window.LanguageTable) return kLanguageTableExitCode;
  ConnectSettingsDialog(window, application.CreateForm<SettingsDialog>(edition.settingsDialog));
  if (edition.hasRoadWindow) ConnectRoadWindow(window, application.CreateForm<RoadWindow>());
  if (FullEditionDialogs* confirmations = services.Confirmations())
    confirmations->Use(&application.CreateForm<ConfirmationDialog>());
  return 0;
}

}  // namespace

void ConnectSettingsDialog(MainWindow& window, SettingsDialog& dialog) {
  dialog.SetMainWindow({
      [&window] { window.SetEnabled(true); },
      [&window] { window.SetUpDataView(); },
      [&window] { window.FillDataView(); },
      [&window](const std::string& hint) { window.statusBar.Panels(2).SetText(hint); },
  });
  window.SetSettingsDialog(dialog);
}

void ConnectRoadWindow(MainWindow& window, RoadWindow& road) {
  road.SetMainWindow({
      [&window] { window.HelpOnStart = false; },
      [&window] { window.SetEnabled(true); },
      [&window] { window.Show(); },
  });
  window.Road = &road;
}

int RunProgram(int argc, char** argv, const Edition& edition) {
  TApplication application(argc, argv);
  EditionServices services(edition);
  int result = 0;
  try {
    application.SetTitle("Velmora II");
    result = CreateWindows(application, edition, services);
    if (result == 0) result = application.Run();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("");
  }
  return result;
}

}  // namespace velmora
