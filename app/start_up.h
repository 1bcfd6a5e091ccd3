#pragma once
// The start of both programs: the application object, its title, the user
// dialogs and the main window, then the event loop.

namespace velmora {

// Returns the exit code of the event loop.
int RunProgram(int argc, char** argv);

// Gives the settings dialog and the road window what they need of the main
// window Form1: enabling it again, rebuilding its view, its status hint and
// its help flag.
void ConnectMainWindow();

}  // namespace velmora
