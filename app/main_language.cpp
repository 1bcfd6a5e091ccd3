// Captions, the help view, the language selector and the buttons that open
// the settings dialog and the road window.

#include "app/main_form.h"
#include "app/main_texts.h"
#include "settings/language_index.h"
#include "settings/setting.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/text.h"
#include "toolkit/ui/qt_translation.h"

#ifndef VELMORA_TRANSFER_EDITION
#include "road/windows/road_window.h"
#include "settings/translation_table.h"
#else
#include "edition/help_view.h"
#endif

namespace velmora {

namespace {

// The text-pair index and Qt's own texts follow the interface language;
// index 0 is Chinese.
void FollowLanguage(int index) {
  SetLanguageIndex(index);
  UseQtChinese(index == 0);
}

}  // namespace

#ifndef VELMORA_TRANSFER_EDITION
int TForm1::StartLanguage(int storedIndex) {
  const int index = StartLanguageIndex(*LanguageTable, storedIndex);
  LanguageTable->SelectLanguage(index);
  FollowLanguage(index);
  return index;
}
#else
// The built-in texts know Chinese (0) and English (1).
int TForm1::StartLanguage(int storedIndex) {
  const int index = storedIndex == 0 ? 0 : 1;
  FollowLanguage(index);
  return index;
}
#endif

void TForm1::ApplyLanguage() {
  SetCaption(MainText(app_title));
  MeasText.Lines().Clear();
#ifndef VELMORA_TRANSFER_EDITION
  helpShowing_ = false;
#endif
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
#ifndef VELMORA_TRANSFER_EDITION
  ExitBtn.SetCaption(MainText(Exit));
#endif
  StatusBar1.Panels(1).SetText(MainText(total) + "0");
#ifndef VELMORA_TRANSFER_EDITION
  FileControlGroup.SetCaption(MainText(DataManage));
  LblLanguage.SetCaption(MainText(Language));
  vLanguage.SetItemIndex(LanguageTable->CurrentIndex);
  RoadCalcBtn.SetCaption(MainText(road_calculate));
#endif
}

#ifndef VELMORA_TRANSFER_EDITION
void TForm1::ShowHelp() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
  Data.Memo1.clear();
  MeasText.Lines().SetText(LanguageTable->GetText("APP_HELP_TEXT"));
  helpShowing_ = true;
  if (Trim(MeasText.Lines().Text()).empty() && !helpDamageTold_) {
    helpDamageTold_ = true;
    MainShow(helptext_damage);
  }
  MeasText.ScrollToTop();
}
#else
void TForm1::ShowHelp() {
  ClearRecords();
  ClearCoords();
  ClearCodes();
  if (ShowBuiltinHelp(Data.Memo1, MeasText, !helpDamageTold_)) helpDamageTold_ = true;
}
#endif

void TForm1::HelpBtnClick() {
  Data.DataMode = dmRecords;
  InitDataShowView();
  ShowHelp();
}

void TForm1::SettingBtnClick() {
  SetEnabled(false);
  Form2->SetBounds(Left() + Width() / 2 - Form2->Width() / 2, Top() + Height() / 2 - Form2->Height() / 2,
                   Form2->Width(), Form2->Height());
  Form2->Show();
}

void TForm1::SettingBtnMouseMove(int, int) {
  const SettingsSource& settings = CurrentSettings();
  StatusBar1.Panels(2).SetText(MainText(hint_settingbtn) + settings.AngleUnitName() + ", " +
                               settings.DistUnitName());
}

#ifndef VELMORA_TRANSFER_EDITION
void TForm1::RoadCalcBtnClick() {
  SetEnabled(false);
  FormRoadCalculate->Show();
}

void TForm1::vLanguageChange() {
  const int index = vLanguage.ItemIndex();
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
#endif

}  // namespace velmora
