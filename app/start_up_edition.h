#pragma once
// The edition's own part of start-up, defined in the edition's folder
// (app/full_edition/, app/transfer_only_edition/).

#include <memory>

namespace velmora {

class TApplication;

// What the edition installs for the program's life: its user dialogs and,
// where it has them, its texts. The destructor restores what was there.
class EditionServices {
 public:
  EditionServices();
  ~EditionServices();
  EditionServices(const EditionServices&) = delete;
  EditionServices& operator=(const EditionServices&) = delete;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Creates the edition's windows in the order the others rely on; 0, or the
// exit code when the program cannot start.
int CreateWindows(TApplication& application);

// Gives the edition's own windows what they need of the main window.
void ConnectEditionWindows();

}  // namespace velmora
