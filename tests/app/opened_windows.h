#pragma once
// The windows the main window opens, built and connected as start-up does:
// the settings dialog and, where the edition has it, the road window.

#include <memory>

#include "app/main_window.h"
#include "app/start_up.h"
#include "road/windows/road_window.h"
#include "settings/settings_dialog.h"

namespace velmora::test {

struct OpenedWindows {
  explicit OpenedWindows(MainWindow& window) {
    const Edition& edition = window.WindowEdition();
    settingsDialog = std::make_unique<SettingsDialog>(edition.settingsDialog);
    ConnectSettingsDialog(window, *settingsDialog);
    settingsDialog->DoCreate();
    if (!edition.hasRoadWindow) return;
    road = std::make_unique<RoadWindow>();
    ConnectRoadWindow(window, *road);
    road->DoCreate();
  }
  OpenedWindows(const OpenedWindows&) = delete;
  OpenedWindows& operator=(const OpenedWindows&) = delete;

  // The road window, built last, goes first.
  std::unique_ptr<SettingsDialog> settingsDialog;
  std::unique_ptr<RoadWindow> road;
};

}  // namespace velmora::test
