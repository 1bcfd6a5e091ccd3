/*
 * Runs an open or save dialog through the installed dialogs and copies the choice back only when
 * it is accepted; a cancel leaves FileName and FilterIndex untouched.
 */
#include "toolkit/ui/file_dialogs.h"

#include "toolkit/core/user_dialogs.h"

namespace velmora {

bool TFileDialog::Execute() {
  FileDialogOptions options{Title, Filter, FilterIndex, DefaultExt, FileName};
  FileDialogResult result = IsSave() ? Dialogs().SaveFile(options) : Dialogs().OpenFile(options);
  if (!result.accepted) return false;
  FileName = result.fileName;
  FilterIndex = result.filterIndex;
  return true;
}

}  // namespace velmora
