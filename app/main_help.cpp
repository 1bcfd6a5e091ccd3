// The help in the text view. From the translation files: the table's help
// text, shown again by a paint or a language change until the window shows
// the user's data. Built in: the section of HELP.txt in the current language,
// shown by the first paint and by the Help button.

#include "app/main_window.h"
#include "edition/builtin_texts.h"
#include "edition/help_view.h"
#include "settings/translation_table.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

namespace {

bool HelpIsTranslated(const Edition& edition) { return edition.texts == EditionTexts::TranslationFiles; }

}  // namespace

// The built-in help needs nothing here: HelpShownOnce starts false.
void MainWindow::StartHelp() {
  if (HelpIsTranslated(edition_)) HelpOnStart = true;
}

void MainWindow::EndHelpOnStart() { HelpOnStart = false; }

void MainWindow::ForgetHelpShown() { helpShowing_ = false; }

void MainWindow::FormPaint() {
  if (HelpIsTranslated(edition_)) {
    if (HelpOnStart && !helpShowing_) ShowHelp();
    return;
  }
  if (HelpShownOnce) return;
  HelpShownOnce = true;
  ShowHelp();
}

void MainWindow::ShowHelp() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
  if (HelpIsTranslated(edition_)) {
    ShowTranslatedHelp();
  } else {
    ShowBuiltInHelp();
  }
}

void MainWindow::ShowTranslatedHelp() {
  textView.Lines().SetText(LanguageTable->GetText("APP_HELP_TEXT"));
  helpShowing_ = true;
  if (Trim(textView.Lines().Text()).empty() && !helpDamageTold_) {
    helpDamageTold_ = true;
    ShowNotice(TextKey::helptext_damage);
  }
  textView.ScrollToTop();
}

void MainWindow::ShowBuiltInHelp() {
  Lines helpLines;
  if (ShowBuiltinHelp(helpLines, textView, builtinTexts_->Language(), !helpDamageTold_)) helpDamageTold_ = true;
}

}  // namespace velmora
