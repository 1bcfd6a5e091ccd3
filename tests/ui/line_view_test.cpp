// The line view as its user meets it: the rows on screen wrapped at the
// view's width, scrolling to the end, selecting and copying, and Tab moving
// on, over a source far larger than any screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/user_input.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/line_view.h"

namespace velmora {
namespace {

using test::Settle;
using test::ShowActive;

// Line i reads "line i"; every tenth is long enough to wrap; the lines the
// view asked for are counted.
class CountedLines : public LineSource {
 public:
  explicit CountedLines(std::size_t count) : count_(count) {}
  std::size_t Count() const override { return count_; }
  std::string Line(std::size_t index) const override {
    ++asked;
    std::string line = "line " + std::to_string(index);
    if (index % 10 == 9) line += " and a tail of words that goes on past the edge of a narrow view";
    return line;
  }
  mutable std::size_t asked = 0;

 private:
  std::size_t count_;
};

class LineViewTest : public ::testing::Test {
 protected:
  LineViewTest() {
    form.SetBounds(0, 0, 320, 480);
    view.SetBounds(0, 0, 300, 400);
    view.SetFixedPitchFont();
    view.SetFontHeight(16);
    after.SetBounds(0, 420, 100, 24);
  }

  CountedLines& Fill(std::size_t count) {
    auto source = std::make_unique<CountedLines>(count);
    CountedLines& lines = *source;
    view.SetSource(std::move(source));
    ShowActive(form.Widget());
    return lines;
  }

  QAbstractScrollArea& Area() { return static_cast<QAbstractScrollArea&>(*view.Widget()); }

  TForm form;
  TLineView view{&form};
  TEdit after{&form};
};

TEST_F(LineViewTest, ShowsTheFirstLinesWrappedAtItsWidthAndAsksOnlyForThem) {
  CountedLines& lines = Fill(1'000'000);
  const std::vector<std::string> rows = view.ShownRows();
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[0], "line 0");
  EXPECT_EQ(rows[8], "line 8");
  // Line 9 wraps: its rows put together give the line, none wider than the view.
  std::string nine;
  for (std::size_t i = 9; i < rows.size() && rows[i].rfind("line 10", 0) != 0; ++i) nine += rows[i];
  EXPECT_EQ(nine, lines.Line(9));
  EXPECT_NE(rows[9], lines.Line(9));
  EXPECT_LT(lines.asked, 2000u) << "a screen asks for a screen's worth of lines";
}

TEST_F(LineViewTest, TheEndKeyAndTheScrollBarReachTheLastLine) {
  CountedLines& lines = Fill(1'000'000);
  view.Widget()->setFocus();
  QTest::keyClick(view.Widget(), Qt::Key_End);
  Settle();
  std::vector<std::string> rows = view.ShownRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_THAT(lines.Line(999'999), ::testing::EndsWith(rows.back()));
  EXPECT_THAT(rows.front(), ::testing::StartsWith("line 9999")) << "the view is full";

  QTest::keyClick(view.Widget(), Qt::Key_Home);
  Settle();
  EXPECT_EQ(view.ShownRows().front(), "line 0");
  Area().verticalScrollBar()->setValue(Area().verticalScrollBar()->maximum());
  Settle();
  EXPECT_EQ(view.ShownRows(), rows);

  // Row by row down from the top as far as the bottom goes.
  QTest::keyClick(view.Widget(), Qt::Key_Home);
  for (int i = 0; i < 12; ++i) QTest::keyClick(view.Widget(), Qt::Key_Down);
  Settle();
  EXPECT_EQ(view.ShownRows().front(), "line 10");
  EXPECT_LT(lines.asked, 20'000u);
}

TEST_F(LineViewTest, ADraggedSelectionAndSelectAllCopyTheLinesAsText) {
  Fill(20);
  QWidget* viewport = Area().viewport();
  const int row = viewport->fontMetrics().lineSpacing();
  // From the start of line 1 to the middle of line 2.
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 4 + row + row / 2));
  QTest::mouseMove(viewport, QPoint(4 + viewport->fontMetrics().horizontalAdvance("line"), 4 + 2 * row + row / 2));
  QTest::mouseRelease(viewport, Qt::LeftButton, {},
                      QPoint(4 + viewport->fontMetrics().horizontalAdvance("line"), 4 + 2 * row + row / 2));
  EXPECT_EQ(view.SelectedText(), "line 1\nline");
  QTest::keyClick(view.Widget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "line 1\nline");

  QTest::keyClick(view.Widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view.Widget(), Qt::Key_C, Qt::ControlModifier);
  std::string all;
  CountedLines expected(20);
  for (std::size_t i = 0; i < 20; ++i) all += expected.Line(i) + (i + 1 < 20 ? "\n" : "");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), all);
}

TEST_F(LineViewTest, TabMovesOnAndAnEmptiedViewHoldsNothing) {
  Fill(100);
  view.Widget()->setFocus();
  QTest::keyClick(view.Widget(), Qt::Key_Tab);
  Settle();
  EXPECT_TRUE(after.Widget()->hasFocus());
  QTest::keyClick(after.Widget(), Qt::Key_Backtab);
  Settle();
  EXPECT_TRUE(view.Widget()->hasFocus());

  view.SetSource(nullptr);
  Settle();
  EXPECT_EQ(view.Source(), nullptr);
  EXPECT_EQ(view.Count(), 0u);
  EXPECT_TRUE(view.ShownRows().empty());
}

}  // namespace
}  // namespace velmora
