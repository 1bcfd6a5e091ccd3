#pragma once
// Where the two editions' settings dialogs differ; the edition description
// holds one (edition/edition.h).

#include <string>
#include <vector>

namespace velmora {

struct SettingsDialogEdition {
  // The dialog reads the initialisation file again each time it is shown, not
  // only when it is created.
  bool reloadsWhenShown;
  // Append the names of the angle units and of the distance units in the
  // current language; the list is not cleared.
  void (*fillAngleUnits)(std::vector<std::string>& list);
  void (*fillDistUnits)(std::vector<std::string>& list);
};

}  // namespace velmora
