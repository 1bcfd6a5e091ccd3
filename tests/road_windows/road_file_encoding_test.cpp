// Table files whose names are Chinese, in UTF-8 or in code page 936, loaded
// with the Load button: the grid shows the names, and Save writes them in
// code page 936, as every table file is written.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include <string>

#include "tests/road_windows/road_printed_fixture.h"
#include "tests/support/gbk.h"

namespace velmora {
namespace {

using RoadFileEncoding = test::PrintedRoadTest;

// Written in UTF-8, as this source is.
constexpr const char* kNamedRoute =
    "JD_CODE,N,E,Mileage,Radius,Ls1,Ls2\r\n"
    "起点,1000,1000,0,0,0,0\r\n"
    "交点1,1400,1300,0,300,100,60\r\n"
    "终点,1450,1800,0,0,0,0\r\n";

// What the grid shows in its cell of column 0 and row `row`.
QString Shown(const TStringGrid& grid, int row) {
  auto* view = qobject_cast<QTableView*>(grid.Widget());
  return view->model()->data(view->model()->index(row - 1, 0)).toString();
}

TEST_F(RoadFileEncoding, ChineseNamesOfATableFileShowAndSaveInCodePage936) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8", kNamedRoute},
      {"UTF-8 with a byte order mark", std::string("\xEF\xBB\xBF") + kNamedRoute},
      {"code page 936", test::Gbk(kNamedRoute)},
  };
  const char* const names[] = {"起点", "交点1", "终点"};
  int saved = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.askAnswers = {AnswerConfirm};
    Click(window->clearButton);
    Load(kIntersections, "route.PHI", c.bytes);
    ASSERT_EQ(window->intersectionGrid.RowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(Shown(window->intersectionGrid, row), QString::fromUtf8(names[row - 1]));
      EXPECT_EQ(window->design.Intersections()[static_cast<std::size_t>(row - 1)].Name, test::Gbk(names[row - 1]));
    }
    const std::string file = "saved" + std::to_string(++saved) + ".PHI";
    SaveFile(kIntersections, file);
    const std::string written = files.Read(file);
    for (const char* name : names) {
      EXPECT_NE(written.find("\r\n" + test::Gbk(name) + ","), std::string::npos) << name;
      EXPECT_EQ(written.find(name), std::string::npos) << name << " in UTF-8";
    }
  }
}

}  // namespace
}  // namespace velmora
