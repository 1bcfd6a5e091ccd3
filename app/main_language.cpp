// Texts and languages, captions, the Help button and the button that opens
// the settings dialog. An edition whose texts come from the translation files
// builds its table here and lets the user pick its languages in the
// selector; the built-in texts, which the start-up installs, know Chinese (0)
// and English (1).

#include "app/main_form.h"
#include "settings/app_title.h"
#include "settings/language_index.h"
#include "settings/setting.h"
#include "settings/table_texts.h"
#include "settings/translation_table.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/qt_translation.h"

namespace velmora {

bool TForm1::OpenTexts() {
  if (edition_.texts != EditionTexts::TranslationFiles) return true;
  LanguageTable = CreateLanguageTable();
  if (!LanguageTable) return false;
  SetLanguageTable(LanguageTable.get());
  if (vLanguage) {
    vLanguage->Items().Clear();
    for (const std::string& name : LanguageTable->LanguageNames) vLanguage->Items().Add(name);
  }
  return true;
}

int TForm1::StartLanguage(int storedIndex) {
  if (!LanguageTable) {
    const int index = storedIndex == 0 ? 0 : 1;
    FollowLanguage(index);
    return index;
  }
  const int index = StartLanguageIndex(*LanguageTable, storedIndex);
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  return index;
}

void TForm1::FollowLanguage(int index) {
  languageIndex_ = index;
  SetLanguageIndex(index);
  UseQtChinese(index == 0);
}

void TForm1::ApplyLanguage() {
  SetCaption(AppTitle());
  MeasText.Lines().Clear();
  ForgetHelpShown();
  ComportSettingGroup.SetCaption(UiText(TextKey::comportgroup));
  Label11.SetCaption(UiText(TextKey::comportnumlab));
  Label12.SetCaption(UiText(TextKey::baudratelab));
  TransControlGroup.SetCaption(UiText(TextKey::transcontrolgroup));
  ReceiveBtn.SetCaption(UiText(TextKey::receivebtn));
  SendBtn.SetCaption(UiText(TextKey::sendbtn));
  StopBtn.SetCaption(UiText(TextKey::stopbtn));
  CoordBtn.SetCaption(UiText(TextKey::coordbtn));
  CodeBtn.SetCaption(UiText(TextKey::codebtn));
  OpenBtn.SetCaption(UiText(TextKey::openbtn));
  SaveBtn.SetCaption(UiText(TextKey::savebtn));
  SettingBtn.SetCaption(UiText(TextKey::settingbtn));
  HelpBtn.SetCaption(UiText(TextKey::helpbtn));
  AppendBtn.SetCaption(UiText(TextKey::appendbtn));
  InsertBtn.SetCaption(UiText(TextKey::insertbtn));
  DelBtn.SetCaption(UiText(TextKey::deletebtn));
  OKBtn.SetCaption(UiText(TextKey::returnbtn));
  ShowCount(0);
  ApplyEditionCaptions();
}

void TForm1::ApplyEditionCaptions() {
  if (ExitBtn) ExitBtn->SetCaption(UiText(TextKey::Exit));
  if (LanguageTable) FileControlGroup.SetCaption(UiText(TextKey::DataManage));
  if (LblLanguage) LblLanguage->SetCaption(UiText(TextKey::Language));
  if (vLanguage) vLanguage->SetItemIndex(LanguageTable->CurrentIndex);
  if (RoadCalcBtn) RoadCalcBtn->SetCaption(UiText(TextKey::road_calculate));
}

void TForm1::vLanguageChange() {
  const int index = vLanguage->ItemIndex();
  if (index < 0 || index >= static_cast<int>(LanguageTable->LanguageNames.size())) return;
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  ApplyLanguage();
  if (HelpOnStart) {
    ShowHelp();
  } else {
    InitDataShowView();
    RefleshDataShowView();
  }
}

void TForm1::HelpBtnClick() {
  Data.DataMode = dmRecords;
  InitDataShowView();
  ShowHelp();
}

void TForm1::SettingBtnClick() {
  TForm2& dialog = *settingsDialog_;
  SetEnabled(false);
  dialog.SetPopupParent(this);
  dialog.SetBounds(Left() + Width() / 2 - dialog.Width() / 2, Top() + Height() / 2 - dialog.Height() / 2,
                   dialog.Width(), dialog.Height());
  dialog.Show();
}

void TForm1::SettingBtnMouseMove(int, int) {
  const SettingsSource& settings = CurrentSettings();
  StatusBar1.Panels(2).SetText(UiText(TextKey::hint_settingbtn) + settings.AngleUnitName() + ", " +
                               settings.DistUnitName());
}

}  // namespace velmora
