#include "app/main_form.h"

#include "toolkit/ui/application.h"

namespace velmora {

namespace {

constexpr int kButtonHeight = 30;
constexpr int kButtonStep = 34;
constexpr int kColumnWidth = 200;
// Below this the window cuts the right column's controls or the status bar's
// panels; the text view and the grid scroll.
constexpr int kMinWidth = 640;
// The page frame around the right column's controls and the status bar.
constexpr int kFrameAndStatusHeight = 40;

void PlaceButtons(std::initializer_list<TButton*> buttons, int left, int top, int width) {
  for (TButton* button : buttons) {
    button->SetBounds(left, top, width, kButtonHeight);
    top += kButtonStep;
  }
}

}  // namespace

// Design settings of the window; captions come from ApplyLanguage.
void TForm1::LayOut() {
  SetCaption(ApplicationTitle());
  SetBounds(0, 0, 1000, 660);
  SetPosition(poScreenCenter);
  StatusBar1.AddPanel(200, "Welcome");
  StatusBar1.AddPanel(100, "Total: 0");
  StatusBar1.AddPanel(50);
  Panel1.SetAlign(alClient);

  PageControl1.SetAlign(alRight);
  PageControl1.SetWidth(kColumnWidth);
  TabSheet1.SetTabVisible(false);
  TabSheet2.SetTabVisible(false);

  ComportSettingGroup.SetBounds(6, 4, 184, 92);
  Label11.SetBounds(10, 28, 56, 20);
  ComComboBox7.SetBounds(72, 24, 102, 26);
  ComComboBox7.SetStyle(csDropDownList);
  ComComboBox7.SetAutoApply(true);
  Label12.SetBounds(10, 60, 56, 20);
  ComComboBox8.SetBounds(72, 56, 102, 26);
  ComComboBox8.SetStyle(csDropDownList);
  ComComboBox8.SetAutoApply(true);

  TransControlGroup.SetBounds(6, 102, 184, 130);
  PlaceButtons({&ReceiveBtn, &SendBtn, &StopBtn}, 12, 22, 160);

#ifndef VELMORA_TRANSFER_EDITION
  FileControlGroup.SetBounds(6, 238, 184, 264);
  PlaceButtons({&CoordBtn, &CodeBtn, &RoadCalcBtn, &OpenBtn, &SaveBtn, &SettingBtn, &HelpBtn}, 12, 22, 160);
  LblLanguage.SetBounds(10, 514, 60, 20);
  vLanguage.SetBounds(72, 510, 118, 26);
  vLanguage.SetStyle(csDropDownList);
  ExitBtn.SetBounds(6, 548, 184, kButtonHeight);
  SetMinimumSize(kMinWidth, ExitBtn.Top() + ExitBtn.Height() + kFrameAndStatusHeight);
#else
  FileControlGroup.SetBounds(6, 238, 184, 230);
  PlaceButtons({&CoordBtn, &CodeBtn, &OpenBtn, &SaveBtn, &SettingBtn, &HelpBtn}, 12, 22, 160);
  SetMinimumSize(kMinWidth, FileControlGroup.Top() + FileControlGroup.Height() + kFrameAndStatusHeight);
#endif

  PlaceButtons({&AppendBtn, &InsertBtn, &DelBtn, &OKBtn}, 18, 24, 160);

  MeasText.SetAlign(alClient);
  MeasText.SetReadOnly(true);
  MeasText.SetScrollBars(ssVertical);
  MeasText.SetFixedPitchFont();
  MeasText.SetFontHeight(16);
  // Without a horizontal scroll bar, long lines of the help and of a job are
  // read by scrolling down.
  MeasText.SetWordWrap(true);

  StrGrid.SetAlign(alClient);
  StrGrid.SetDefaultColWidth(85);
  StrGrid.SetDefaultRowHeight(20);
  StrGrid.SetFixedRows(1);
  StrGrid.SetFixedCols(1);
  StrGrid.Hide();
}

}  // namespace velmora
