// The full edition's own controls: the road window's button, the language
// selector and the Exit button, and where they stand.

#include "app/main_form.h"
#include "app/main_layout.h"

namespace velmora {

void TForm1::BindEditionEvents() {
  RoadCalcBtn.OnClick = [this] { RoadCalcBtnClick(); };
  vLanguage.OnChange = [this] { vLanguageChange(); };
  ExitBtn.OnClick = [this] { ExitBtnClick(); };
}

void TForm1::LayOutFileControls() {
  FileControlGroup.SetBounds(6, 238, 184, 264);
  PlaceButtons({&CoordBtn, &CodeBtn, &RoadCalcBtn, &OpenBtn, &SaveBtn, &SettingBtn, &HelpBtn}, 12, 22, 160);
  LblLanguage.SetBounds(10, 514, 60, 20);
  vLanguage.SetBounds(72, 510, 118, 26);
  vLanguage.SetStyle(csDropDownList);
  ExitBtn.SetBounds(6, 548, 184, kButtonHeight);
  SetMinimumSize(kMinWidth, ExitBtn.Top() + ExitBtn.Height() + kFrameAndStatusHeight);
}

void TForm1::RoadCalcBtnClick() {
  if (!Road) return;
  SetEnabled(false);
  Road->SetPopupParent(this);
  Road->Show();
}

void TForm1::ExitBtnClick() { Close(); }

}  // namespace velmora
