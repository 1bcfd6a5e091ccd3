#include "app/main_form.h"
#include "app/main_layout.h"
#include "toolkit/ui/application.h"

namespace velmora {

namespace {

constexpr int kColumnWidth = 200;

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

  LayOutFileControls();

  PlaceButtons({&AppendBtn, &InsertBtn, &DelBtn, &OKBtn}, 18, 24, 160);

  MeasText.SetAlign(alClient);
  MeasText.SetReadOnly(true);
  MeasText.SetScrollBars(ssVertical);
  MeasText.SetFixedPitchFont();
  MeasText.SetFontHeight(16);
  // Without a horizontal scroll bar, long lines of the help and of a job are
  // read by scrolling down.
  MeasText.SetWordWrap(true);
  RecordText.SetAlign(alClient);
  RecordText.SetFixedPitchFont();
  RecordText.SetFontHeight(16);
  RecordText.Hide();

  StrGrid.SetAlign(alClient);
  StrGrid.SetDefaultColWidth(85);
  StrGrid.SetDefaultRowHeight(20);
  StrGrid.SetFixedRows(1);
  StrGrid.SetFixedCols(1);
  StrGrid.Hide();
}

}  // namespace velmora
