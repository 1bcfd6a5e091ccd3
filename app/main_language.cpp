// Captions, the Help button and the button that opens the settings dialog.

#include "app/main_form.h"
#include "main_texts.h"
#include "settings/language_index.h"
#include "settings/setting.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/ui/qt_translation.h"

namespace velmora {

void TForm1::FollowLanguage(int index) {
  SetLanguageIndex(index);
  UseQtChinese(index == 0);
}

void TForm1::ApplyLanguage() {
  SetCaption(MainText(app_title));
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

void TForm1::HelpBtnClick() {
  Data.DataMode = dmRecords;
  InitDataShowView();
  ShowHelp();
}

void TForm1::SettingBtnClick() {
  SetEnabled(false);
  Form2->SetPopupParent(this);
  Form2->SetBounds(Left() + Width() / 2 - Form2->Width() / 2, Top() + Height() / 2 - Form2->Height() / 2,
                   Form2->Width(), Form2->Height());
  Form2->Show();
}

void TForm1::SettingBtnMouseMove(int, int) {
  const SettingsSource& settings = CurrentSettings();
  StatusBar1.Panels(2).SetText(MainText(hint_settingbtn) + settings.AngleUnitName() + ", " +
                               settings.DistUnitName());
}

}  // namespace velmora
