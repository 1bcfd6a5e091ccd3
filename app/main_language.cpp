// Texts and languages, captions, the Help button and the button that opens
// the settings dialog. An edition whose texts come from the translation files
// builds its table here and lets the user pick its languages in the
// selector; the other speaks with the built-in texts, which know Chinese (0)
// and English (1). Either way the window owns and installs its texts.

#include "app/main_window.h"
#include "edition/builtin_texts.h"
#include "settings/app_title.h"
#include "settings/settings_dialog.h"
#include "settings/table_texts.h"
#include "settings/translation_table.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/qt_translation.h"

namespace velmora {

// Returns false only when the translation table cannot be created. The installed texts are built
// over builtinTexts_ or tableTexts_, so those are made first; the selector lists the table's names
// in order, so its item index is the table's language index.
bool MainWindow::OpenTexts() {
  if (edition_.texts != EditionTexts::TranslationFiles) {
    builtinTexts_ = std::make_unique<BuiltinTexts>();
    installedTexts_ = std::make_unique<InstalledTexts>(*builtinTexts_);
    return true;
  }
  LanguageTable = CreateLanguageTable();
  if (!LanguageTable) return false;
  tableTexts_ = std::make_unique<TableTexts>(*LanguageTable);
  installedTexts_ = std::make_unique<InstalledTexts>(*tableTexts_);
  if (languageSelector) {
    languageSelector->Items().Clear();
    for (const std::string& name : LanguageTable->LanguageNames) languageSelector->Items().Add(name);
  }
  return true;
}

int MainWindow::StartLanguage(int storedIndex) {
  if (!LanguageTable) {
    // Without a table only 0 and 1 exist: any stored index other than 0 becomes 1, e.g. 3 gives 1.
    const int index = storedIndex == 0 ? 0 : 1;
    FollowLanguage(index);
    return index;
  }
  const int index = StartLanguageIndex(*LanguageTable, storedIndex);
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  return index;
}

void MainWindow::FollowLanguage(int index) {
  if (builtinTexts_) builtinTexts_->SelectLanguage(index);
  // Qt's Chinese texts are used for index 0 only, whichever texts the edition has.
  UseQtChinese(index == 0);
}

void MainWindow::ApplyLanguage() {
  SetCaption(AppTitle());
  textView.Lines().Clear();
  // The text view was just emptied, so the translated help must count as not shown for FormPaint
  // to show it again.
  ForgetHelpShown();
  portGroup.SetCaption(UiText(TextKey::comportgroup));
  portLabel.SetCaption(UiText(TextKey::comportnumlab));
  baudLabel.SetCaption(UiText(TextKey::baudratelab));
  transferGroup.SetCaption(UiText(TextKey::transcontrolgroup));
  receiveButton.SetCaption(UiText(TextKey::receivebtn));
  sendButton.SetCaption(UiText(TextKey::sendbtn));
  stopButton.SetCaption(UiText(TextKey::stopbtn));
  pointsButton.SetCaption(UiText(TextKey::coordbtn));
  codesButton.SetCaption(UiText(TextKey::codebtn));
  openButton.SetCaption(UiText(TextKey::openbtn));
  saveButton.SetCaption(UiText(TextKey::savebtn));
  settingsButton.SetCaption(UiText(TextKey::settingbtn));
  helpButton.SetCaption(UiText(TextKey::helpbtn));
  appendButton.SetCaption(UiText(TextKey::appendbtn));
  insertButton.SetCaption(UiText(TextKey::insertbtn));
  deleteButton.SetCaption(UiText(TextKey::deletebtn));
  commitButton.SetCaption(UiText(TextKey::returnbtn));
  ShowCount(0);
  ApplyEditionCaptions();
}

// Each edition-specific control is touched only when it exists; the file group caption is set only
// with a translation table.
void MainWindow::ApplyEditionCaptions() {
  if (exitButton) exitButton->SetCaption(UiText(TextKey::Exit));
  if (LanguageTable) fileGroup.SetCaption(UiText(TextKey::DataManage));
  if (languageLabel) languageLabel->SetCaption(UiText(TextKey::Language));
  if (languageSelector) languageSelector->SetItemIndex(LanguageTable->CurrentIndex);
  if (roadButton) roadButton->SetCaption(UiText(TextKey::road_calculate));
}

void MainWindow::LanguageSelectorChange() {
  const int index = languageSelector->ItemIndex();
  // A negative index, or one past the table's names, is ignored.
  if (index < 0 || index >= static_cast<int>(LanguageTable->LanguageNames.size())) return;
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  ApplyLanguage();
  // ApplyLanguage emptied the text view, so either the help or the data view is rebuilt in the new
  // language.
  if (HelpOnStart) {
    ShowHelp();
  } else {
    SetUpDataView();
    FillDataView();
  }
}

void MainWindow::HelpButtonClick() {
  // The mode is set to records before the view is set up; ShowHelp then clears the records, points
  // and codes.
  Data.DataMode = dmRecords;
  SetUpDataView();
  ShowHelp();
}

void MainWindow::SettingsButtonClick() {
  SettingsDialog& dialog = *settingsDialog_;
  SetEnabled(false);
  dialog.SetPopupParent(this);
  // Centres the dialog over the window: a window at left 100, 1000 wide, and a dialog 400 wide
  // give left 100 + 500 - 200 = 400.
  dialog.SetBounds(Left() + Width() / 2 - dialog.Width() / 2, Top() + Height() / 2 - dialog.Height() / 2,
                   dialog.Width(), dialog.Height());
  dialog.Show();
}

void MainWindow::SettingsButtonMouseMove(int, int) {
  const SettingsSource& settings = CurrentSettings();
  // The hint ends with the current angle and distance unit names, joined by a comma.
  statusBar.Panels(2).SetText(UiText(TextKey::hint_settingbtn) + settings.AngleUnitName() + ", " +
                              settings.DistUnitName());
}

}  // namespace velmora
