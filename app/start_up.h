#pragma once
// The start of both programs: the application object, its title, the
// edition's user dialogs, its windows (the main window brings the texts),
// then the event loop.

namespace velmora {

struct Edition;
class RoadWindow;
class MainWindow;
class SettingsDialog;

// Returns the exit code of the event loop, or the code of a program that
// cannot start.
int RunProgram(int argc, char** argv, const Edition& edition);

// Joins the settings dialog to the main window: `dialog` enables `window`
// again, rebuilds its view and sets its status hint, and `window`'s Settings
// button opens `dialog`, which must outlive the window's use of it.
void ConnectSettingsDialog(MainWindow& window, SettingsDialog& dialog);

// Joins the road window to the main window: the road window's exit enables
// and shows `window` again and ends its help on start, and `window`'s Road
// button opens `road`, which must outlive the window's use of it.
void ConnectRoadWindow(MainWindow& window, RoadWindow& road);

}  // namespace velmora
