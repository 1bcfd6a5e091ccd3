// Texts and languages, captions, the Help button and the button that opens
// the settings dialog. An edition whose texts come from the translation files
// builds its table here and lets the user pick its languages in the
// selector; the built-in texts, which the start-up installs, know Chinese (0)
// and English (1).

#include "app/main_form.h"
#include "app/main_texts.h"
#include "settings/lang_accessors.h"
#include "settings/language_index.h"
#include "settings/setting.h"
#include "settings/translation_table.h"
#include "toolkit/core/settings_source.h"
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
  SetCaption(MainTitle());
  MeasText.Lines().Clear();
  ForgetHelpShown();
  ComportSettingGroup.SetCaption(MainText(comportgroup));
  Label11.SetCaption(MainText(comportnumlab));
  Label12.SetCaption(MainText(baudratelab));
  TransControlGroup.SetCaption(MainText(transcontrolgroup));
  ReceiveBtn.SetCaption(MainText(receivebtn));
  SendBtn.SetCaption(MainText(sendbtn));
  StopBtn.SetCaption(MainText(stopbtn));
  CoordBtn.SetCaption(MainText(coordbtn));
  CodeBtn.SetCaption(MainText(codebtn));
  OpenBtn.SetCaption(MainText(openbtn));
  SaveBtn.SetCaption(MainText(savebtn));
  SettingBtn.SetCaption(MainText(settingbtn));
  HelpBtn.SetCaption(MainText(helpbtn));
  AppendBtn.SetCaption(MainText(appendbtn));
  InsertBtn.SetCaption(MainText(insertbtn));
  DelBtn.SetCaption(MainText(deletebtn));
  OKBtn.SetCaption(MainText(returnbtn));
  ShowCount(0);
  ApplyEditionCaptions();
}

void TForm1::ApplyEditionCaptions() {
  if (ExitBtn) ExitBtn->SetCaption(MainText(Exit));
  if (LanguageTable) FileControlGroup.SetCaption(MainText(DataManage));
  if (LblLanguage) LblLanguage->SetCaption(MainText(Language));
  if (vLanguage) vLanguage->SetItemIndex(LanguageTable->CurrentIndex);
  if (RoadCalcBtn) RoadCalcBtn->SetCaption(MainText(road_calculate));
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
  StatusBar1.Panels(2).SetText(MainText(hint_settingbtn) + settings.AngleUnitName() + ", " +
                               settings.DistUnitName());
}

}  // namespace velmora
