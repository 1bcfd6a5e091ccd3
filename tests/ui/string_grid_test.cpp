// The grid's cells, its fixed title row and number column, the edit and draw
// events, a large fill and rows shown from a source.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/scripted_dialogs.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/format.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/string_grid.h"

namespace velmora {
namespace {

// Gives the Qt table behind a grid; the static cast takes the grid's widget to be a QTableView.
QTableView& ViewOf(TStringGrid& grid) { return *static_cast<QTableView*>(grid.Widget()); }

// Edits a cell the way the cell editor commits it.
void TypeInto(TStringGrid& grid, int col, int row, const QString& text) {
  QAbstractItemModel* model = ViewOf(grid).model();
  // The model leaves out the fixed title row and number column, so grid coordinates are shifted
  // back by them: with one of each, grid cell (2,3) is model row 2, column 1.
  model->setData(model->index(row - grid.FixedRows(), col - grid.FixedCols()), text, Qt::EditRole);
}

TEST(StringGrid, FixedRowAndColumnAreTheHeadersAndDataCellsTheModel) {
  TStringGrid grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  // With three columns and three rows, one of each fixed, the model is 2 by 2: the fixed row's
  // cells become the horizontal header titles, the fixed column's cells the vertical ones, and
  // grid cell (2,2) is model cell (1,1).
  grid.SetCells(0, 0, "#1");
  grid.SetCells(1, 0, "Name");
  grid.SetCells(0, 2, "#2");
  grid.SetCells(2, 2, "7.5");
  // Column 3 lies past the last column, so this write is not kept and reading it back gives an
  // empty text.
  grid.SetCells(3, 0, "outside");

  QAbstractItemModel* model = ViewOf(grid).model();
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->columnCount(), 2);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), "#2");
  EXPECT_EQ(model->index(1, 1).data().toString(), "7.5");
  EXPECT_EQ(grid.Cells(3, 0), "");

  // Cutting to two rows drops grid row 2; growing again brings it back empty, while the title row
  // keeps its text.
  grid.SetRowCount(2);
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Cells(2, 2), "") << "a row that was dropped comes back empty";
  EXPECT_EQ(grid.Cells(1, 0), "Name");

  grid.SetColWidths(0, 50);
  grid.SetColWidths(2, 110);
  EXPECT_EQ(grid.ColWidths(0), 50);
  EXPECT_EQ(grid.ColWidths(2), 110);
  // The number column's width is the vertical header's width, since column 0 is drawn as that
  // header.
  EXPECT_EQ(ViewOf(grid).verticalHeader()->width(), 50);
}

TEST(StringGrid, AHundredThousandRowsFillAtOnce) {
  TStringGrid grid(nullptr);
  grid.SetColCount(6);
  const int rows = 100000;
  grid.BeginUpdate();
  // One more than the data rows, because row 0 is the fixed title row: the model ends with exactly
  // 100000 rows, and grid row 100000, column 5 reads "100000.5".
  grid.SetRowCount(rows + 1);
  for (int row = 1; row <= rows; ++row) {
    grid.SetCells(0, row, Sprintf("#%d", row));
    for (int col = 1; col < 6; ++col) grid.SetCells(col, row, Sprintf("%d.%d", row, col));
  }
  grid.EndUpdate();

  EXPECT_EQ(ViewOf(grid).model()->rowCount(), rows);
  EXPECT_EQ(grid.Cells(5, rows), "100000.5");
  // Scrolling to and selecting the last data row must work on the filled grid; Row then reads back
  // 100000.
  grid.SetTopRow(rows);
  grid.SetRow(rows);
  EXPECT_EQ(grid.Row(), rows);
}

// A grid that held many rows and is cut to a few gives back their memory;
// the user sees and edits the few rows as in any small grid.
TEST(StringGrid, AGridCutFromManyRowsToAFewShowsAndEditsThemAsBefore) {
  TStringGrid grid(nullptr);
  grid.SetColCount(3);
  grid.SetDefaultRowHeight(20);
  grid.SetColWidths(1, 90);
  grid.SetEditing(true);
  // 50000 data rows under the title row, scrolled near their end before the cut.
  grid.SetRowCount(50001);
  grid.SetCells(1, 50000, "last");
  test::ShowActive(grid.Widget());
  grid.SetTopRow(49990);
  test::Settle();

  // Cutting to four rows leaves three data rows; the view goes back to the first of them, and each
  // row keeps the 20-pixel default height.
  grid.SetRowCount(4);
  grid.SetCells(1, 3, "kept");
  test::Settle();
  QTableView& view = ViewOf(grid);
  EXPECT_EQ(view.model()->rowCount(), 3);
  EXPECT_EQ(view.verticalHeader()->count(), 3);
  EXPECT_EQ(view.rowHeight(2), 20);
  EXPECT_EQ(grid.ColWidths(1), 90) << "the columns keep the widths they had";
  EXPECT_EQ(grid.TopRow(), 1) << "the few rows are shown from the first";

  // Model row 1, column 0 is grid cell (1,2) once the fixed row and column are added back, which
  // is the cell the typed text is expected in.
  test::ClickCell(view, 1, 0);
  test::TypeText(grid.Widget(), "12.5");
  test::PressKey(grid.Widget(), Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 2), "12.5");
  EXPECT_EQ(grid.Cells(1, 3), "kept");

  grid.SetRowCount(7);
  // The grid grows to six data rows after the cut; top row 6 scrolls to the last of them, and
  // model row 5 is grid row 6.
  grid.SetTopRow(6);
  test::ClickCell(view, 5, 0);
  test::TypeText(grid.Widget(), "9");
  test::PressKey(grid.Widget(), Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 6), "9") << "rows added after the cut take edits";
  EXPECT_EQ(view.rowHeight(5), 20);
  grid.Widget()->hide();
}

// Reads one column of the data rows only, skipping title row 0, so a grid with RowCount n gives n
// - 1 texts.
std::vector<std::string> Column(const TStringGrid& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.RowCount(); ++row) cells.push_back(grid.Cells(col, row));
  return cells;
}

TEST(StringGrid, RowsGoInAndOutInPlaceAndNumberedRowsReadTheirPlace) {
  using V = std::vector<std::string>;
  TStringGrid grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(6);
  for (int row = 1; row <= 5; ++row) {
    grid.SetCells(0, row, Sprintf("#%d", row - 1));
    grid.SetCells(1, row, Sprintf("R%d", row));
  }
  // Inserting at row 3 pushes rows 3 to 5 down by one and leaves row 3 empty.
  grid.InsertRow(3);
  // From row 4 on, the number column reads "#" and the row's own place, so rows 4 to 6 show #4, #5
  // and #6 instead of the #2, #3 and #4 they were given; column 1 shows that the rows really
  // moved.
  grid.NumberRows(4);
  EXPECT_EQ(Column(grid, 0), (V{"#0", "#1", "", "#4", "#5", "#6"}));
  EXPECT_EQ(Column(grid, 1), (V{"R1", "R2", "", "R3", "R4", "R5"}));

  grid.SetCells(0, 3, "new");
  // The numbering moves with its rows: after row 2 is deleted, the old rows 4 to 6 sit at rows 3
  // to 5 and read #3 to #5, and so does the vertical header for model row 2, grid row 3.
  grid.DeleteRow(2);
  EXPECT_EQ(Column(grid, 0), (V{"#0", "new", "#3", "#4", "#5"})) << "numbered rows read their place";
  EXPECT_EQ(Column(grid, 1), (V{"R1", "", "R3", "R4", "R5"}));
  EXPECT_EQ(ViewOf(grid).model()->headerData(2, Qt::Vertical).toString(), "#3");

  grid.InsertRow(1);
  grid.InsertRow(grid.RowCount());
  // Writing a numbered row's first cell puts that text in place of its number; the rows inserted
  // at 1 and at the end are not numbered.
  grid.SetCells(0, 4, "kept");
  EXPECT_EQ(Column(grid, 0), (V{"", "#0", "new", "kept", "#5", "#6", ""}));
  grid.DeleteRow(1);
  grid.DeleteRow(3);
  EXPECT_EQ(Column(grid, 0), (V{"#0", "new", "#3", "#4", ""}));
  EXPECT_EQ(Column(grid, 1), (V{"R1", "", "R4", "R5", ""}));
  // Rows 3 and 4 come back after the cut neither numbered nor holding their old texts.
  grid.SetRowCount(3);
  grid.SetRowCount(5);
  EXPECT_EQ(Column(grid, 0), (V{"#0", "new", "", ""})) << "rows that come back are empty";
  EXPECT_EQ(ViewOf(grid).model()->rowCount(), 4);
}

// Rows whose cells read "R<index>.<col>", numbered "#<index + 1>"; counts
// the cells asked for and tells when it goes.
class SourceRows : public GridSource {
 public:
  // The counters belong to the test and are held by reference, so they must outlive the source
  // that the grid destroys.
  SourceRows(std::size_t count, int& asked, bool& gone) : count_(count), asked_(asked), gone_(gone) {}
  // Setting gone lets a test see the moment the grid destroys its source.
  ~SourceRows() override { gone_ = true; }
  std::size_t Count() const override { return count_; }
  std::string Cell(int col, std::size_t index) const override {
    ++asked_;
    // Column 0 counts from 1 and the other columns from 0: index 41 gives "#42" in column 0 and
    // "R41.2" in column 2.
    return col == 0 ? Sprintf("#%zu", index + 1) : Sprintf("R%zu.%d", index, col);
  }

 private:
  std::size_t count_;
  int& asked_;
  bool& gone_;
};

TEST(StringGrid, AMillionRowsFromASourceAreReadOnlyWhereTheUserLooks) {
  // Declared before the grid, so they outlive the source it holds.
  int asked = 0;
  bool gone = false;
  TStringGrid grid(nullptr);
  grid.SetColCount(6);
  // The title row is the grid's own and stays while a million data rows come from the source.
  grid.SetCells(1, 0, "Name");
  grid.SetSource(std::make_unique<SourceRows>(1000000, asked, gone));
  test::ShowActive(grid.Widget());
  grid.SetTopRow(500000);
  test::Settle();

  QTableView& view = ViewOf(grid);
  EXPECT_EQ(view.model()->rowCount(), 1000000);
  EXPECT_EQ(grid.Cells(1, 0), "Name") << "the title row stays";
  EXPECT_LT(asked, 2000) << "only the rows on screen are read";
  const int top = view.rowAt(0);
  // Model row r is source index r, and model column c is source column c + 1, so column 1 of the
  // top shown row reads "R<top>.2" and its vertical header reads "#<top + 1>".
  EXPECT_EQ(view.model()->index(top, 1).data().toString(), QString("R%1.2").arg(top));
  EXPECT_EQ(view.model()->headerData(top, Qt::Vertical).toString(), QString("#%1").arg(top + 1));
  // Grid row 1000000 is source index 999999, read straight from the source without scrolling
  // there.
  EXPECT_EQ(grid.Cells(5, 1000000), "R999999.5");
  grid.Widget()->hide();
}

TEST(StringGrid, RowsFromASourceTakeEditsAndMoveLikeRowsOfTheirOwn) {
  using V = std::vector<std::string>;
  int asked = 0;
  bool gone = false;
  TStringGrid grid(nullptr);
  grid.SetColCount(3);
  grid.SetEditing(true);
  grid.SetRowCount(9);
  grid.SetCells(1, 8, "replaced");
  // Taking a source drops the grid's own nine rows, the "replaced" text with them, and sets the
  // row count to the source's four rows plus the title row.
  grid.SetSource(std::make_unique<SourceRows>(4, asked, gone));
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(Column(grid, 2), (V{"R0.2", "R1.2", "R2.2", "R3.2"}));

  // Grid cell (2,2) is source index 1, column 2; after the edit, that row's other cells still show
  // the source's texts.
  TypeInto(grid, 2, 2, "typed");
  grid.InsertRow(1);
  grid.NumberRows(2);
  // After the insert at row 1 the source rows sit at rows 2 to 5, numbered #2 to #5; deleting row
  // 4 drops source index 2, and the last row moves up and reads #4.
  grid.DeleteRow(4);
  EXPECT_EQ(Column(grid, 0), (V{"", "#2", "#3", "#4"}));
  EXPECT_EQ(Column(grid, 1), (V{"", "R0.1", "R1.1", "R3.1"})) << "an edited row keeps its other cells";
  EXPECT_EQ(Column(grid, 2), (V{"", "R0.2", "typed", "R3.2"}));

  // Removing column 2 and adding it back leaves it empty, even on rows the source still supplies.
  grid.SetColCount(2);
  grid.SetColCount(3);
  EXPECT_EQ(Column(grid, 2), (V{"", "", "", ""})) << "a column added again is empty";

  // Releasing destroys the source at once, and the rows keep the texts they showed as their own
  // cells.
  grid.ReleaseSource();
  EXPECT_TRUE(gone);
  EXPECT_EQ(Column(grid, 1), (V{"", "R0.1", "R1.1", "R3.1"})) << "released rows keep their cells";

  gone = false;
  grid.SetSource(std::make_unique<SourceRows>(3, asked, gone));
  EXPECT_EQ(Column(grid, 1), (V{"R0.1", "R1.1", "R2.1"}));
  // After the delete and the cut, row 1 still reads the new source, so the source stays alive.
  grid.DeleteRow(2);
  grid.SetRowCount(2);
  EXPECT_EQ(Column(grid, 1), (V{"R0.1"}));
  EXPECT_FALSE(gone);
  // Writing a cell gives row 1 cells of its own; with no row left reading the source, the grid
  // destroys it.
  grid.SetCells(1, 1, "own");
  EXPECT_TRUE(gone) << "the source goes once no row shows it";
  EXPECT_EQ(Column(grid, 1), (V{"own"}));
}

TEST(StringGrid, AnEndedEditStoresTheTextAndRaisesOnSetEditText) {
  TStringGrid grid(nullptr);
  grid.SetEditing(true);
  std::vector<std::string> seen;
  // The handler runs after the text is stored, so Cells already reads it, and it may overwrite the
  // cell: a "bad" entry is cleared here.
  grid.OnSetEditText = [&](int col, int row, const std::string& text) {
    seen.push_back(Sprintf("%d,%d,%s", col, row, text.c_str()));
    EXPECT_EQ(grid.Cells(col, row), text);
    if (text == "bad") grid.SetCells(col, row, "");
  };

  TypeInto(grid, 2, 3, "12.5");
  // The same text again raises no second event, so seen gets one entry per real change.
  TypeInto(grid, 2, 3, "12.5");  // unchanged: no new edit
  TypeInto(grid, 1, 1, "bad");
  EXPECT_EQ(seen, (std::vector<std::string>{"2,3,12.5", "1,1,bad"}));
  EXPECT_EQ(grid.Cells(2, 3), "12.5");
  EXPECT_EQ(grid.Cells(1, 1), "");

  grid.SetEditing(false);
  // With editing off, the model no longer marks its cells editable.
  EXPECT_FALSE(ViewOf(grid).model()->flags(ViewOf(grid).model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST(StringGrid, DrawCellChoosesTheAlignmentAndAFailureWaitsForTheLoop) {
  ScriptedDialogs dialogs;
  TStringGrid grid(nullptr);
  // OnDrawCell is asked for each cell's alignment: the title row is centred, columns 1 to 4 are
  // right-justified, and other cells keep the alignment passed in, which for column 0 shows as
  // left.
  grid.OnDrawCell = [](int col, int row, TAlignment& alignment) {
    if (row == 0) alignment = taCenter;
    else if (col >= 1 && col <= 4) alignment = taRightJustify;
    if (col == 4 && row == 4) throw std::runtime_error("draw failed");
  };
  QAbstractItemModel* model = ViewOf(grid).model();
  // Only the horizontal bits are compared, so any vertical alignment the model adds makes no
  // difference.
  auto alignment = [](const QVariant& v) { return v.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
  // Horizontal header 0 is grid cell (1,0), model cell (0,0) is grid cell (1,1), and vertical
  // header 0 is grid cell (0,1), which neither branch touches.
  EXPECT_EQ(alignment(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignHCenter);
  EXPECT_EQ(alignment(model->index(0, 0).data(Qt::TextAlignmentRole)), Qt::AlignRight);
  EXPECT_EQ(alignment(model->headerData(0, Qt::Vertical, Qt::TextAlignmentRole)), Qt::AlignLeft);

  // Model cell (3,3) is grid cell (4,4), where the handler throws; the failure is held back while
  // the data is read and shown as a notice only once the event loop runs.
  model->index(3, 3).data(Qt::TextAlignmentRole);
  EXPECT_TRUE(dialogs.shown.empty()) << "no box from inside painting";
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{"draw failed"});
}

// The darkest grey in a picture: the colour its text is drawn in.
int DarkestGrey(const QImage& picture) {
  // Starts at white, so a picture without pixels reads 255.
  int darkest = 255;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  return darkest;
}

TEST(StringGrid, TheCornerTitleIsDrawnLikeTheOtherTitles) {
  TStringGrid grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetColWidths(0, 60);
  grid.SetColWidths(1, 60);
  grid.SetCells(0, 0, "#1");
  grid.SetCells(1, 0, "#1");
  test::ShowActive(grid.Widget());
  QHeaderView& header = *ViewOf(grid).horizontalHeader();
  // The corner button is the table's direct child button; it is grabbed and compared with the
  // first column title, both titled "#1", by their darkest grey.
  auto* corner = grid.Widget()->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(corner, nullptr);
  const QImage cornerPicture = corner->grab().toImage();
  const QImage titlePicture = header.grab(QRect(0, 0, header.sectionSize(0), header.height())).toImage();
  EXPECT_LT(DarkestGrey(titlePicture), 100) << "a title shows";
  EXPECT_NEAR(DarkestGrey(cornerPicture), DarkestGrey(titlePicture), 30);
  grid.Widget()->hide();
}

TEST(StringGrid, SelectCellCanRefuseTheMove) {
  TStringGrid grid(nullptr);
  grid.SetRow(2);
  // The handler is set after row 2 is reached, so only the move to row 4 is refused and the
  // current row stays 2.
  grid.OnSelectCell = [](int, int row, bool& canSelect) { canSelect = row != 4; };
  grid.SetRow(4);
  EXPECT_EQ(grid.Row(), 2);
  grid.SetRow(3);
  EXPECT_EQ(grid.Row(), 3);
}

// A grid between two buttons of a shown window, the keyboard in the grid.
class GridKeysTest : public ::testing::Test {
 protected:
  GridKeysTest() {
    form.SetBounds(10, 10, 400, 300);
    before.SetBounds(10, 10, 75, 25);
    grid.SetBounds(10, 40, 300, 200);
    after.SetBounds(10, 250, 75, 25);
    grid.SetColCount(3);
    grid.SetRowCount(3);  // two data columns and two data rows
    test::ShowActive(form.Widget());
  }

  // Row is set before column and the focus is given last; the test stops here if the grid does not
  // hold the keyboard.
  void StartAt(int col, int row) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetFocus();
    test::Settle();
    ASSERT_EQ(QApplication::focusWidget(), grid.Widget());
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    test::PressKey(form.Widget(), key, modifiers);
  }
  // Where the keyboard is: "before", "after", or the grid's current cell.
  std::string Focus() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == before.Widget()) return "before";
    if (focus == after.Widget()) return "after";
    // The cell editor is a child of the grid, so focus inside it still counts as the grid's
    // current cell.
    if (focus == grid.Widget() || (focus && grid.Widget()->isAncestorOf(focus)))
      return Sprintf("cell %d,%d", grid.Col(), grid.Row());
    return "elsewhere";
  }

  TForm form;
  TButton before{&form};
  TStringGrid grid{&form};
  TButton after{&form};
};

TEST_F(GridKeysTest, TabWalksTheCellsAndLeavesFromTheLastAndShiftTabFromTheFirst) {
  // Tab goes along a row and then to column 1 of the next row, never to fixed column 0; from the
  // last cell (2,2) it leaves for the next button.
  StartAt(1, 1);
  std::vector<std::string> walked;
  for (int i = 0; i < 4; ++i) {
    Press(Qt::Key_Tab);
    walked.push_back(Focus());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"cell 2,1", "cell 1,2", "cell 2,2", "after"}));

  StartAt(2, 1);
  // Shift+Tab walks back the same way and leaves for the button before from the first data cell
  // (1,1).
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), "cell 1,1");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), "before");
}

TEST_F(GridKeysTest, CtrlTabLeavesFromAnyCell) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
  };
  const Case cases[] = {
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "after"},
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "before"},
  };
  for (bool editing : {false, true}) {
    grid.SetEditing(editing);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (editing ? ", editing" : ""));
      // From cell (2,1) a plain Tab would go to (1,2) and Shift+Tab to (1,1); with Ctrl held, the
      // keyboard leaves the grid instead.
      StartAt(2, 1);
      if (editing) {
        test::TypeText(form.Widget(), "7");
        // Typing opens the cell editor, a child widget that takes the focus from the grid itself.
        ASSERT_NE(QApplication::focusWidget(), grid.Widget()) << "the cell editor is open";
      }
      Press(c.key, c.modifiers);
      EXPECT_EQ(Focus(), c.to);
      if (editing) {
        EXPECT_EQ(grid.Cells(2, 1), "7") << "the typed text is kept";
      }
    }
  }
}

// While a cell is edited Tab takes the typed text and goes on to the next
// cell; from the last cell it leaves the grid, the text kept.
TEST_F(GridKeysTest, TabLeavesTheLastCellBeingEditedWithItsText) {
  grid.SetEditing(true);
  StartAt(1, 2);
  test::TypeText(form.Widget(), "5");
  // Tab from cell (1,2) while it is edited stores "5" and moves to (2,2), the last data cell.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), "cell 2,2");
  test::TypeText(form.Widget(), "6");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), "after");
  EXPECT_EQ(grid.Cells(1, 2), "5");
  EXPECT_EQ(grid.Cells(2, 2), "6");

  StartAt(1, 1);
  test::TypeText(form.Widget(), "4");
  // Shift+Tab from the first data cell while it is edited stores "4" and leaves for the button
  // before.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), "before");
  EXPECT_EQ(grid.Cells(1, 1), "4");
}

}  // namespace
}  // namespace velmora
