#pragma once
// The start of both programs: the application object, its title, the
// edition's user dialogs and texts, its windows, then the event loop.

namespace velmora {

struct Edition;
class TForm1;

// Returns the exit code of the event loop, or the code of a program that
// cannot start.
int RunProgram(int argc, char** argv, const Edition& edition);

// Gives the settings dialog and, where the edition has it, the road window
// what they need of the main window `window`: enabling it again, rebuilding
// its view, its status hint and its help flag.
void ConnectMainWindow(TForm1& window);

}  // namespace velmora
