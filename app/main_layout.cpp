/*
 * Sets the main window's design-time geometry: a 1000 by 660 window centred on screen, three
 * status panels, a right-hand column of button pages with hidden tabs, and the text view, record
 * view and grid filling the client area, the last two hidden until a view shows them.
 */
#include "app/main_layout.h"
#include "app/main_window.h"
#include "toolkit/ui/application.h"

namespace velmora {

// Design settings of the window; captions come from ApplyLanguage.
void MainWindow::LayOut() {
  SetCaption(ApplicationTitle());
  SetBounds(0, 0, 1000, 660);
  SetPosition(poScreenCenter);
  statusBar.AddPanel(200, "Welcome");
  statusBar.AddPanel(100, "Total: 0");
  statusBar.AddPanel(50);
  workPanel.SetAlign(alClient);

  buttonColumn.SetAlign(alRight);
  buttonColumn.SetWidth(kColumnWidth);
  buttonPages.SetAlign(alClient);
  transferPage.SetTabVisible(false);
  gridEditPage.SetTabVisible(false);

  portGroup.SetBounds(6, 4, 184, 92);
  portLabel.SetBounds(10, 28, 56, 20);
  portSelector.SetBounds(72, 24, 102, 26);
  portSelector.SetStyle(csDropDownList);
  portSelector.SetAutoApply(true);
  baudLabel.SetBounds(10, 60, 56, 20);
  baudSelector.SetBounds(72, 56, 102, 26);
  baudSelector.SetStyle(csDropDownList);
  baudSelector.SetAutoApply(true);

  transferGroup.SetBounds(6, 102, 184, 130);
  // Buttons stand at 22, 56 and 90, each 30 high, so the last ends at 120 inside the 130-high
  // group.
  PlaceButtons({&receiveButton, &sendButton, &stopButton}, 12, 22, 160);

  LayOutFileControls();

  PlaceButtons({&appendButton, &insertButton, &deleteButton, &commitButton}, 18, 24, 160);

  textView.SetAlign(alClient);
  textView.SetReadOnly(true);
  textView.SetScrollBars(ssVertical);
  textView.SetFixedPitchFont();
  textView.SetFontHeight(16);
  // Without a horizontal scroll bar, long lines of the help and of a job are
  // read by scrolling down.
  textView.SetWordWrap(true);
  recordView.SetAlign(alClient);
  recordView.SetFixedPitchFont();
  recordView.SetFontHeight(16);
  recordView.Hide();

  dataGrid.SetAlign(alClient);
  dataGrid.SetDefaultColWidth(85);
  dataGrid.SetDefaultRowHeight(20);
  // Row 0 holds the column titles and column 0 the "#n" numbers, so data rows start at 1.
  dataGrid.SetFixedRows(1);
  dataGrid.SetFixedCols(1);
  dataGrid.Hide();
}

}  // namespace velmora
