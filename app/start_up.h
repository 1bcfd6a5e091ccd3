#pragma once
// The start of both programs: the application object, its title, the user
// dialogs and the main window, then the event loop.

namespace velmora {

// Returns the exit code of the event loop.
int RunProgram(int argc, char** argv);

}  // namespace velmora
