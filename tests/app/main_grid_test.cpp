// Grid editing: row deletion, appending, inserting, the check of an edited
// cell and the commit into points or codes.

#include <optional>

#include <gmock/gmock.h>

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// Helpers address the grid as (column, row): row 0 is the title row and column 0 holds the "#n"
// row numbers, so data cells start at column 1, row 1. Each test runs once for every edition
// listed in the suite instantiation at the end of the file.
class MainGridTest : public EditionWindowTest {
 protected:
  // A point grid in editing with `rows` data rows named "P1", "P2", ...
  void EditPoints(int rows) {
    // The Points button opens an editing grid that already has one data row. This is why
    // EditPoints(1) leaves a RowCount of 2: the title row plus that one row.
    Start();
    form->PointsButtonClick();
    for (int row = 1; row <= rows; ++row) {
      // Row 1 exists as soon as editing starts, so Append runs only for rows 2 onwards.
      if (row > 1) form->AppendButtonClick();
      // Fills columns 1 to 5 with a name, three coordinates and an empty code. For row 2 that
      // gives "P2", "1", "2", "3", "".
      SetRow(row, {"P" + std::to_string(row), "1", "2", "3", ""});
    }
  }
  // Only stores the text. Unlike Edit, it never runs the window's edit check, so no notice can
  // appear and the modified flag is not set. Tests that need the flag set it themselves with
  // SetGridModified.
  void SetRow(int row, const std::vector<std::string>& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col)
      form->dataGrid.SetCells(static_cast<int>(col) + 1, row, cells[col]);
  }
  // Reads data rows 1 to RowCount-1 and skips the title row. With a RowCount of 4 it returns rows
  // 1, 2 and 3.
  std::vector<std::string> Column(int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < form->dataGrid.RowCount(); ++row) cells.push_back(Cell(col, row));
    return cells;
  }
  // Stands in for typing. The cell gets the text first, then the window's edit-text handler judges
  // it. The handler either keeps the text and marks the grid modified, or shows a notice and
  // empties the cell, as the next test checks.
  void Edit(int col, int row, const std::string& text) {
    form->dataGrid.SetCells(col, row, text);
    form->DataGridSetEditText(col, row, text);
  }
};

TEST_P(MainGridTest, EditedCellIsCheckedByColumn) {
  EditPoints(1);
  struct Case {
    int col;
    const char* text;
    std::optional<TextKey> notice;  // none: accepted
  };
  // Columns 2 to 4 hold coordinates, 1 the name and 5 the code. In column 2, an eight-digit whole
  // part is accepted and nine digits are oversize. Five decimals pass, but "1234567.123456" with
  // six is refused as too many data. In column 1, eight letters pass and nine are too many
  // characters; the nine-character code in column 5 is refused the same way.
  const Case cases[] = {
      {2, "", std::nullopt},
      {2, "1234567.12345", std::nullopt},
      {2, "12345678.1234", std::nullopt},
      {2, "123456789.1234", TextKey::oversize_or_undersize},
      {2, "1234567.123456", TextKey::too_many_data},
      {2, "-1234567.12345", std::nullopt},
      {3, "100000000", TextKey::oversize_or_undersize},
      {3, "-100000000", TextKey::oversize_or_undersize},
      {4, "12a", TextKey::illegal_data_type},
      {1, "ABCDEFGH", std::nullopt},
      {1, "ABCDEFGHI", TextKey::too_many_cha},
      {5, "CODE12345", TextKey::too_many_cha},
  };
  // The flag and the shown dialogs are reset for each case, so a notice or a modification from one
  // case cannot make the next one pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form->ClearGridModified();
    dialogs.shown.clear();
    Edit(c.col, 1, c.text);
    // A refused text must leave the cell empty and the grid unmodified. An accepted one must stay
    // exactly as typed and mark the grid.
    if (c.notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{UiText(*c.notice)});
      EXPECT_EQ(Cell(c.col, 1), "");
      EXPECT_FALSE(form->IsGridModified());
    } else {
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(Cell(c.col, 1), c.text);
      EXPECT_TRUE(form->IsGridModified());
    }
  }
}

// Delete asks first. Answering No keeps all four rows, which is why RowCount stays at 5 with the
// title row. Answering Yes removes the current row and renumbers the rest.
TEST_P(MainGridTest, DeletingMovesLaterRowsUpAndRenumbersThem) {
  EditPoints(4);
  // Row 2 holds "P2", so a confirmed delete leaves P1, P3 and P4, numbered #1 to #3.
  form->dataGrid.SetRow(2);
  // The queued answer is consumed by the confirmation box that Delete shows.
  dialogs.boxAnswers = {MessageResult::No};
  form->DeleteButtonClick();
  EXPECT_EQ(form->dataGrid.RowCount(), 5);
  EXPECT_FALSE(form->IsGridModified());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, UiText(TextKey::if_delete_file));
  EXPECT_EQ(dialogs.shown[0].caption, UiText(TextKey::delete_));

  dialogs.boxAnswers = {MessageResult::Yes};
  form->DeleteButtonClick();
  EXPECT_THAT(Column(0), ElementsAre("#1", "#2", "#3"));
  EXPECT_THAT(Column(1), ElementsAre("P1", "P3", "P4"));
  EXPECT_TRUE(form->IsGridModified());
  // Panel 1 shows the row count after the delete: 3.
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "3");
}

// Deleting the single row does not shrink the grid below one data row. RowCount stays 2, and both
// the name and the "#1" number are cleared.
TEST_P(MainGridTest, DeletingTheOnlyRowEmptiesItNumberIncluded) {
  EditPoints(1);
  dialogs.boxAnswers = {MessageResult::Yes};
  form->DeleteButtonClick();
  EXPECT_EQ(form->dataGrid.RowCount(), 2);
  EXPECT_THAT(Column(0), ElementsAre(""));
  EXPECT_THAT(Column(1), ElementsAre(""));
}

// Append on two rows adds "#3" and makes it current. Insert at row 2 then puts an empty row before
// P2 and makes that row current. After both, every row is numbered by its place, and neither
// button marks the grid modified.
TEST_P(MainGridTest, AppendAndInsertNumberTheirRows) {
  EditPoints(2);
  form->AppendButtonClick();
  EXPECT_THAT(Column(0), ElementsAre("#1", "#2", "#3"));
  EXPECT_EQ(form->dataGrid.Row(), 3);
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "3");

  form->dataGrid.SetRow(2);
  form->InsertButtonClick();
  EXPECT_THAT(Column(0), ElementsAre("#1", "#2", "#3", "#4"));
  EXPECT_THAT(Column(1), ElementsAre("P1", "", "P2", ""));
  EXPECT_EQ(form->dataGrid.Row(), 2);
  EXPECT_FALSE(form->IsGridModified());
}

// Road rows are numbered from #0: the rows "0", "50", "90" and "120" start as #0 to #3 in grid
// rows 1 to 4. Inserting at grid row 3 numbers the new row and the rows it pushes down by their
// grid row (#3, #4, #5), while rows 1 and 2 keep #0 and #1. Deleting row 1 then moves every row,
// so all are numbered by their grid row, #1 to #4.
TEST_P(MainGridTest, RoadRowsThatMoveAreNumberedByTheirNewPlaceAndTheOthersKeepTheirNumbers) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "the edition has no such view";
  Start();
  // The mode is set before SetUpDataView and FillDataView, as in every test here that shows data.
  form->Data.RoadRows = {{"0"}, {"50"}, {"90"}, {"120"}};
  form->Data.DataMode = dmStations;
  form->SetUpDataView();
  form->FillDataView();
  form->dataGrid.SetRow(3);
  form->InsertButtonClick();
  EXPECT_THAT(Column(0), ElementsAre("#0", "#1", "#3", "#4", "#5"));
  EXPECT_THAT(Column(1), ElementsAre("0", "50", "", "90", "120"));
  EXPECT_EQ(form->dataGrid.Row(), 3);

  form->dataGrid.SetRow(1);
  dialogs.boxAnswers = {MessageResult::Yes};
  form->DeleteButtonClick();
  EXPECT_THAT(Column(0), ElementsAre("#1", "#2", "#3", "#4"));
  EXPECT_THAT(Column(1), ElementsAre("50", "", "90", "120"));
  EXPECT_EQ(form->dataGrid.Row(), 1);
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "4");
}

// The blank row 2 is dropped, so three grid rows give two points. With east first (order index 1),
// the cells "5", "6", "7" of row 3 become e 5, n 6 and z 7. The commit leaves editing, returns to
// button page 0 and clears the modified flag.
TEST_P(MainGridTest, CommitTakesNamedRowsInTheUsersOrderAndLeavesEditing) {
  EditPoints(3);
  settings.coordOrderIndex = 1;  // east first
  SetRow(2, {"", "", "", "", ""});
  SetRow(3, {"P3", "5", "6", "7", "K"});
  // SetRow never marks the grid, and the next test shows that an unmarked grid keeps the points as
  // they were.
  form->SetGridModified();
  form->CommitButtonClick();
  ASSERT_EQ(form->Data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(form->Data.Coords[0].code), "");
  EXPECT_EQ(FieldText(form->Data.Coords[1].name), "P3");
  EXPECT_EQ(FieldText(form->Data.Coords[1].code), "K");
  EXPECT_EQ(form->Data.Coords[1].e, 5);
  EXPECT_EQ(form->Data.Coords[1].n, 6);
  EXPECT_EQ(form->Data.Coords[1].z, 7);
  EXPECT_FALSE(form->dataGrid.Editing());
  EXPECT_EQ(form->buttonPages.ActivePageIndex(), 0);
  EXPECT_FALSE(form->IsGridModified());
  // Rebuilding from the two points moves P3 up to row 2.
  EXPECT_EQ(Cell(1, 2), "P3");  // the view was rebuilt from the points
}

// The default point added before the first commit survives, because the grid is not marked
// modified. The second commit, on a marked grid whose only row is blank, leaves no points at all.
TEST_P(MainGridTest, CommitOfAnUneditedGridKeepsThePointsAndAnEditedEmptyGridEmptiesThem) {
  EditPoints(1);
  form->Data.Coords.push_back(CoordinatePoint{});
  form->ClearGridModified();
  form->CommitButtonClick();
  EXPECT_EQ(form->Data.Coords.size(), 1u);

  // The first commit left editing, so Points starts it again.
  form->PointsButtonClick();
  SetRow(1, {"", "", "", "", ""});
  form->SetGridModified();
  form->CommitButtonClick();
  EXPECT_TRUE(form->Data.Coords.empty());
}

// Row 2 lacks its second coordinate, so the commit refuses. The one default point stays, one
// notice is shown, and editing goes on with button page 1 active.
TEST_P(MainGridTest, CommitWithACoordinateThatIsNoNumberKeepsThePoints) {
  EditPoints(2);
  form->Data.Coords.push_back(CoordinatePoint{});
  SetRow(2, {"P2", "1", "", "3", ""});
  form->SetGridModified();
  form->CommitButtonClick();
  EXPECT_EQ(form->Data.Coords.size(), 1u);
  // An edition whose commit goes on past a bad row names each one as it is met.
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(CommitFaultKey())});
  EXPECT_TRUE(form->dataGrid.Editing());
  EXPECT_EQ(form->buttonPages.ActivePageIndex(), 1);
}

// Typed into the shown grid: a row whose coordinate is missing and a whole
// row, then Return. Nothing typed is lost and the cell at fault is current.
TEST_P(MainGridTest, ATypedPointGridThatDoesNotConvertStaysInEditingWithEveryTypedCell) {
  Start();
  ShowActive(form->Widget());
  Click(form->pointsButton.Widget());
  ASSERT_TRUE(form->dataGrid.Editing());
  // The grid widget is a Qt item view. Its model row r is grid row r+1, and model column 0 is grid
  // column 1 (the name).
  auto& view = static_cast<QAbstractItemView&>(*form->dataGrid.Widget());
  // Each cell is typed and followed by Tab to move to the next one. Return then ends the edit of
  // the last cell.
  auto typeRow = [&](int row, const std::vector<QString>& cells) {
    ClickCell(view, row - 1, 0);  // the name column
    for (const QString& cell : cells) {
      TypeText(form->Widget(), cell);
      PressKey(form->Widget(), Qt::Key_Tab);
    }
    PressKey(form->Widget(), Qt::Key_Return);
  };
  // Row 1 has an empty first coordinate, which is grid column 2.
  typeRow(1, {"P1", "", "2", "3"});
  Click(form->appendButton.Widget());
  typeRow(2, {"P2", "4", "5", "6"});
  // If the keystrokes never reached the grid, the checks that follow would say nothing, so the
  // test stops here.
  ASSERT_EQ(Cell(4, 2), "6") << "the keys reached the grid";

  // The refused commit stores no points and keeps every typed cell. It makes the empty coordinate,
  // at row 1 and column 2, the current cell.
  Click(form->commitButton.Widget());
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(CommitFaultKey())});
  EXPECT_TRUE(form->Data.Coords.empty());
  EXPECT_TRUE(form->dataGrid.Editing());
  EXPECT_EQ(form->buttonPages.ActivePageIndex(), 1);
  EXPECT_THAT(Column(1), ElementsAre("P1", "P2"));
  EXPECT_THAT(Column(2), ElementsAre("", "4"));
  EXPECT_THAT(Column(4), ElementsAre("3", "6"));
  EXPECT_EQ(form->dataGrid.Row(), 1);
  EXPECT_EQ(form->dataGrid.Col(), 2);
}

// The keys the user types next go where the window pointed: into the cell at
// fault after a refused commit, into the new row after Append.
TEST_P(MainGridTest, KeysTypedAfterARefusedCommitOrAppendGoIntoTheGrid) {
  Start();
  ShowActive(form->Widget());
  Click(form->pointsButton.Widget());
  auto& view = static_cast<QAbstractItemView&>(*form->dataGrid.Widget());
  ClickCell(view, 0, 0);
  for (const char* cell : {"P1", "", "2", "3"}) {
    TypeText(form->Widget(), cell);
    PressKey(form->Widget(), Qt::Key_Tab);
  }
  PressKey(form->Widget(), Qt::Key_Return);

  Click(form->commitButton.Widget());
  // The refused commit points at row 1, column 2, so the "7" typed next must land in that cell.
  ASSERT_EQ(form->dataGrid.Col(), 2);
  TypeText(form->Widget(), "7");
  PressKey(form->Widget(), Qt::Key_Return);
  EXPECT_EQ(Cell(2, 1), "7");

  // Append makes the new row 2 current in its name column. That takes RowCount to 3 and puts
  // "WALL" in Cell(1, 2).
  Click(form->appendButton.Widget());
  TypeText(form->Widget(), "WALL");
  PressKey(form->Widget(), Qt::Key_Return);
  EXPECT_EQ(form->dataGrid.RowCount(), 3);
  EXPECT_EQ(Cell(1, 2), "WALL");
}

// From the keyboard alone: Tab walks the grid's cells and leaves it from the
// last one for Append, Shift+Tab leaves it from the first one for Return, and
// Ctrl+Tab leaves it from any cell.
TEST_P(MainGridTest, TabLeavesTheGridForTheEditButtons) {
  EditPoints(2);
  ShowActive(form->Widget());
  auto& view = static_cast<QAbstractItemView&>(*form->dataGrid.Widget());
  // From the first cell, cells-1 Tabs reach the last cell and one more leaves the grid. So exactly
  // as many presses as the model has cells should move focus to Append. The cap of 100 stops the
  // loop if Tab never leaves.
  const int cells = view.model()->rowCount() * view.model()->columnCount();
  ClickCell(view, 0, 0);
  int presses = 0;
  while (QApplication::focusWidget() == &view && presses < 100) {
    PressKey(form->Widget(), Qt::Key_Tab);
    ++presses;
  }
  EXPECT_EQ(presses, cells);
  EXPECT_EQ(QApplication::focusWidget(), form->appendButton.Widget());
  // Space activates the focused Append, giving three data rows plus the title row.
  PressKey(form->Widget(), Qt::Key_Space);
  EXPECT_EQ(form->dataGrid.RowCount(), 4) << "Append was pressed from the keyboard";

  ClickCell(view, 0, 0);
  PressKey(form->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->commitButton.Widget());

  // Model cell (1, 2) is grid column 3 of row 2. Ctrl+Tab leaves the grid straight from it and
  // still keeps the typed "9".
  ClickCell(view, 1, 2);
  TypeText(form->Widget(), "9");
  PressKey(form->Widget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->appendButton.Widget());
  EXPECT_EQ(Cell(3, 2), "9") << "the typed cell was kept";
}

// Points shown from the data set, then edited where the user typed, deleted
// and inserted around them: the commit takes every row as the user left it.
TEST_P(MainGridTest, EditsAmongShownPointsCommitWithTheRowsAsTheUserLeftThem) {
  Start();
  ShowActive(form->Widget());
  form->Data.Coords = {MakeCoord("P1", "A", 1, 2, 3), MakeCoord("P2", "B", 4, 5, 6), MakeCoord("P3", "", 7, 8, 9)};
  form->Data.DataMode = dmCoords;
  form->SetUpDataView();
  form->FillDataView();
  Click(form->pointsButton.Widget());
  auto& view = static_cast<QAbstractItemView&>(*form->dataGrid.Widget());
  // Model row 1, column 3 is grid row 2, column 4: the height of P2.
  ClickCell(view, 1, 3);  // the height of P2
  TypeText(form->Widget(), "12.5");
  PressKey(form->Widget(), Qt::Key_Return);
  // Deleting row 1 removes P1. Inserting at row 2 then puts a blank row between P2 and P3.
  form->dataGrid.SetRow(1);
  dialogs.boxAnswers = {MessageResult::Yes};
  Click(form->deleteButton.Widget());
  form->dataGrid.SetRow(2);
  Click(form->insertButton.Widget());
  ASSERT_THAT(Column(1), ElementsAre("P2", "", "P3"));
  EXPECT_THAT(Column(0), ElementsAre("#1", "#2", "#3"));
  // The typed height stays as "12.5", while P3's height keeps the four-decimal form it was filled
  // with.
  EXPECT_THAT(Column(4), ElementsAre("12.5", "", "9.0000"));
  EXPECT_THAT(Column(5), ElementsAre("B", "", ""));

  // The blank row is skipped. In the default order the grid columns hold N, E and Z, so P2 keeps n
  // 4 and takes z 12.5, and P3 keeps e 8.
  Click(form->commitButton.Widget());
  ASSERT_EQ(form->Data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(form->Data.Coords[0].name), "P2");
  EXPECT_EQ(FieldText(form->Data.Coords[0].code), "B");
  EXPECT_EQ(form->Data.Coords[0].n, 4);
  EXPECT_EQ(form->Data.Coords[0].z, 12.5);
  EXPECT_EQ(FieldText(form->Data.Coords[1].name), "P3");
  EXPECT_EQ(form->Data.Coords[1].e, 8);
  EXPECT_THAT(Column(1), ElementsAre("P2", "P3"));
  EXPECT_FALSE(form->dataGrid.Editing());
}

// A commit that replaced the data set the grid was filled from and then
// stopped at a blank in a name goes on editing the grid the user left.
TEST_P(MainGridTest, ACommitStoppedByABlankLeavesTheGridAsTheUserLeftIt) {
  Start();
  struct Case {
    const char* name;
    int mode;
    int col;  // the name or code column
  };
  // Both grids are filled from sets whose second entry contains a blank: the point name "Q 2" and
  // the code "B C".
  for (const Case& c : {Case{"points", dmCoords, 1}, Case{"codes", dmCodes, 1}}) {
    SCOPED_TRACE(c.name);
    FeatureCode blank{};
    StoreFieldText(blank.code, "B C");
    form->Data.Coords = {MakeCoord("P1", "", 1, 2, 3), MakeCoord("Q 2", "", 4, 5, 6), MakeCoord("P3", "", 7, 8, 9)};
    form->Data.Codes = {FeatureCode{}, blank, FeatureCode{}};
    StoreFieldText(form->Data.Codes[0].code, "A1");
    StoreFieldText(form->Data.Codes[2].code, "D3");
    if (c.mode == dmCoords) {
      form->Data.DataMode = dmCoords;
      form->SetUpDataView();
      form->FillDataView();
      form->PointsButtonClick();
    } else {
      form->Data.Coords.clear();
      form->CodesButtonClick();
    }
    // Taken before the delete, since Delete moves rows 2 and 3 up to rows 1 and 2.
    const std::vector<std::string> left = {Cell(c.col, 2), Cell(c.col, 3)};
    form->dataGrid.SetRow(1);
    dialogs.boxAnswers = {MessageResult::Yes};
    form->DeleteButtonClick();
    // Clearing the dialogs leaves only the notice raised by the commit to be checked.
    dialogs.shown.clear();
    form->CommitButtonClick();

    EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::only_numbers_and_letters)});
    // Two entries show that the set was replaced from the two grid rows before the blank stopped
    // the commit. Even so, the grid keeps both rows as left, and the blank's cell at row 1 is
    // current.
    EXPECT_EQ(c.mode == dmCoords ? form->Data.Coords.size() : form->Data.Codes.size(), 2u) << "the set was replaced";
    EXPECT_TRUE(form->dataGrid.Editing());
    EXPECT_EQ(Column(c.col), left);
    EXPECT_EQ(form->dataGrid.Row(), 1);
    EXPECT_EQ(form->dataGrid.Col(), c.col);
  }
}

// The trailing space in "AB " makes the commit stop at row 2, column 1. By then the codes have
// been replaced by the grid's two rows.
TEST_P(MainGridTest, InvisibleCharacterInACodeStopsAtThatCellAfterReplacingTheSet) {
  Start();
  form->CodesButtonClick();
  form->AppendButtonClick();
  form->dataGrid.SetCells(1, 1, "OK1");
  form->dataGrid.SetCells(1, 2, "AB ");
  form->CommitButtonClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::only_numbers_and_letters)});
  EXPECT_EQ(form->dataGrid.Row(), 2);
  EXPECT_EQ(form->dataGrid.Col(), 1);
  EXPECT_EQ(form->Data.Codes.size(), 2u);
  EXPECT_TRUE(form->dataGrid.Editing());
}

// The code grid is neither typed into nor marked modified, so the code set afterwards survives the
// commit.
TEST_P(MainGridTest, CodeGridWithoutCodesKeepsThePreviousCodes) {
  Start();
  form->CodesButtonClick();
  FeatureCode kept{};
  StoreFieldText(kept.code, "OLD");
  form->Data.Codes = {kept};
  form->CommitButtonClick();
  ASSERT_EQ(form->Data.Codes.size(), 1u);
  EXPECT_EQ(FieldText(form->Data.Codes[0].code), "OLD");
}

// Called directly in code mode, GridToCoords returns an error of kind NotPointMode instead of a
// value.
TEST_P(MainGridTest, GridToCoordsOutsidePointModeReportsIt) {
  Start();
  form->Data.DataMode = dmCodes;
  form->SetGridModified();
  const Expected<void, MainWindow::GridFault> taken = form->GridToCoords();
  ASSERT_FALSE(taken.has_value());
  EXPECT_EQ(taken.error().kind, MainWindow::GridFault::Kind::NotPointMode);
}

// Each test runs once per edition in kEditionsUnderTest, named by EditionName.
INSTANTIATE_TEST_SUITE_P(Editions, MainGridTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
