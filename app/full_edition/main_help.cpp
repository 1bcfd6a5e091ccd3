// The full edition's help: the translation table's help text in the text
// view, shown again by a paint or a language change until the window shows
// the user's data.

#include "app/main_form.h"
#include "main_texts.h"
#include "settings/translation_table.h"
#include "toolkit/core/text.h"

namespace velmora {

void TForm1::StartHelp() { HelpOnStart = true; }

void TForm1::EndHelpOnStart() { HelpOnStart = false; }

void TForm1::ForgetHelpShown() { helpShowing_ = false; }

void TForm1::FormPaint() {
  if (HelpOnStart && !helpShowing_) ShowHelp();
}

void TForm1::ShowHelp() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
  MeasText.Lines().SetText(LanguageTable->GetText("APP_HELP_TEXT"));
  helpShowing_ = true;
  if (Trim(MeasText.Lines().Text()).empty() && !helpDamageTold_) {
    helpDamageTold_ = true;
    MainShow(helptext_damage);
  }
  MeasText.ScrollToTop();
}

}  // namespace velmora
