// The transfer-only edition's help: the section of HELP.txt in the current
// language, shown by the first paint and by the Help button.

#include "app/main_form.h"
#include "edition/help_view.h"
#include "toolkit/core/line_file.h"

namespace velmora {

// HelpShownOnce starts false: the first paint shows the help.
void TForm1::StartHelp() {}

void TForm1::EndHelpOnStart() {}

void TForm1::ForgetHelpShown() {}

void TForm1::FormPaint() {
  if (HelpShownOnce) return;
  HelpShownOnce = true;
  ShowHelp();
}

void TForm1::ShowHelp() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
  Lines helpLines;
  if (ShowBuiltinHelp(helpLines, MeasText, !helpDamageTold_)) helpDamageTold_ = true;
}

}  // namespace velmora
