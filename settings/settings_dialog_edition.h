#pragma once
// Where the two editions' settings dialogs differ; the edition description
// holds one (edition/edition.h).

namespace velmora {

struct SettingsDialogEdition {
  // The dialog reads the initialisation file again each time it is shown, not
  // only when it is created.
  bool reloadsWhenShown;
};

}  // namespace velmora
