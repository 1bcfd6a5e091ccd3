// The controls only one edition has: the road window's button, the language
// selector and the Exit button, and where the file controls stand around
// them.

#include "app/main_form.h"
#include "app/main_layout.h"
#include "road/windows/road_window.h"

namespace velmora {

void TForm1::BindEditionEvents() {
  if (RoadCalcBtn) RoadCalcBtn->OnClick = [this] { RoadCalcBtnClick(); };
  if (vLanguage) vLanguage->OnChange = [this] { vLanguageChange(); };
  if (ExitBtn) ExitBtn->OnClick = [this] { ExitBtnClick(); };
}

void TForm1::LayOutFileControls() {
  std::vector<TButton*> buttons{&CoordBtn, &CodeBtn};
  if (RoadCalcBtn) buttons.push_back(RoadCalcBtn.get());
  buttons.insert(buttons.end(), {&OpenBtn, &SaveBtn, &SettingBtn, &HelpBtn});
  FileControlGroup.SetBounds(6, 238, 184, kGroupTop + static_cast<int>(buttons.size()) * kButtonStep + kGroupBottom);
  PlaceButtons(buttons, 12, kGroupTop, 160);
  TControl* lowest = &FileControlGroup;
  if (LblLanguage) LblLanguage->SetBounds(10, 514, 60, 20);
  if (vLanguage) {
    vLanguage->SetBounds(72, 510, 118, 26);
    vLanguage->SetStyle(csDropDownList);
  }
  if (ExitBtn) {
    ExitBtn->SetBounds(6, 548, 184, kButtonHeight);
    lowest = ExitBtn.get();
  }
  SetMinimumSize(kMinWidth, lowest->Top() + lowest->Height() + kFrameAndStatusHeight);
}

void TForm1::RoadCalcBtnClick() {
  if (!Road) return;
  SetEnabled(false);
  Road->SetPopupParent(this);
  Road->Show();
}

void TForm1::ExitBtnClick() { Close(); }

// A language change would rewrite a running session's texts, so it waits.
void TForm1::EnableEditionControls(bool enabled) {
  if (vLanguage) vLanguage->SetEnabled(enabled);
}

}  // namespace velmora
