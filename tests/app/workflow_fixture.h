#pragma once
// The main window at work as a surveyor drives it: the instrument at the far
// end of a pseudo-terminal chosen as the window's port, files chosen in
// scripted file dialogs in a fresh folder, sessions ended by calling the
// session's TimeOut as its timer would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "tests/app/instrument_window_fixture.h"

namespace velmora::test {

class WorkflowTest : public InstrumentWindowTest {
 protected:
  WorkflowTest() { form->FormPaint(); }

  // A whole receive session: Receive, the instrument's lines and then the
  // bytes of a line it never finished, the time-out.
  void Receive(const std::vector<std::string>& lines, const std::string& cutOff = "") {
    form->ReceiveButtonClick();
    ASSERT_EQ(form->Transfer.State(), TransferState::Receiving);
    const std::size_t expected = form->Transfer.ReceivedLines().size() + lines.size();
    instrument.Export(lines);
    instrument.Write(cutOff);
    ASSERT_TRUE(WaitFor(
        [&] { return form->Transfer.ReceivedLines().size() >= expected && form->Transfer.PendingBytes() == cutOff; },
        "every line taken and the cut-off bytes waiting"));
    form->Transfer.TimeOut();
  }

  // A whole send session: Send, one request per line and one more that finds
  // nothing left, the time-out. Returns the lines on the wire.
  std::vector<std::string> Send() {
    form->SendButtonClick();
    EXPECT_EQ(form->Transfer.State(), TransferState::Sending);
    while (form->Transfer.State() == TransferState::Sending) {
      const std::size_t before = instrument.ReceivedLines().size();
      instrument.AskForLine();
      const ::testing::AssertionResult answered = WaitFor(
          [&] {
            return instrument.ReceivedLines().size() > before || form->Transfer.State() != TransferState::Sending;
          },
          "the line asked for");
      if (!answered) {
        ADD_FAILURE() << answered.message();
        break;
      }
    }
    form->Transfer.TimeOut();
    return instrument.ReceivedLines();
  }

  // Save with the file `name` in the test folder and the filter entry `filter`
  // chosen; returns the file's bytes.
  std::string SaveAs(const std::string& name, int filter) {
    dialogs.fileAnswers.push_back({true, dir.File(name), filter});
    form->SaveButtonClick();
    return dir.Read(name);
  }
  void Open(const std::string& path) {
    dialogs.fileAnswers.push_back({true, path, 1});
    form->OpenButtonClick();
  }

  // Types `text` into a grid cell, as the cell-edit event sees it.
  void Edit(int col, int row, const std::string& text) {
    form->dataGrid.SetCells(col, row, text);
    form->DataGridSetEditText(col, row, text);
  }
  std::vector<std::string> GridRow(int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < form->dataGrid.ColCount(); ++col) cells.push_back(Cell(col, row));
    return cells;
  }
  std::vector<std::string> ShownText() const { return ShownLines(form->recordView); }
};

// Lines as a saved text file holds them.
inline std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace velmora::test
