#pragma once
// Roads typed from a design report, as printed, worked through the road
// window: tables written as files and loaded with the Load button, the
// offset typed, and the stations read from the grid the user sees.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/road_windows/printed_roads.h"
#include "tests/road_windows/road_user_fixture.h"
#include "toolkit/core/convert.h"

namespace velmora::test {

// `text` with its first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class PrintedRoadTest : public RoadUserTest {
 protected:
  // Writes `content` as file `name` and loads it on `tab` with the Load
  // button.
  void Load(int tab, const std::string& name, const std::string& content) {
    files.Write(name, content);
    LoadFile(tab, name);
  }

  void LoadFile(int tab, const std::string& name) {
    ClickTab(tab);
    dialogs.fileAnswers.push_back({true, files.File(name), 1});
    Click(window->loadButton);
  }

  void SaveFile(int tab, const std::string& name) {
    ClickTab(tab);
    dialogs.fileAnswers.push_back({true, files.File(name), 1});
    Click(window->saveButton);
  }

  void LoadStations(const std::vector<std::string>& mileages) {
    std::string list = "Mileage\r\n";
    for (const std::string& mileage : mileages) list += mileage + "\r\n";
    Load(kStations, "stations.csv", list);
  }

  // Clears the window, loads `table` on the element tab and the mileages of
  // `stations`, types the offset and calculates; the questions the
  // calculation asks take the answers already queued.
  void StakeChain(const std::string& table, const std::vector<ReferenceStation>& stations, double offset) {
    dialogs.askAnswers.push_front(AnswerConfirm);
    Click(window->clearButton);
    Load(kElements, "road.SEC", table);
    LoadStations(Mileages(stations));
    TypeOffset(offset);
    dialogs.shown.clear();
    Calculate();
  }

  // The stations of `reference` from mileage `from` on.
  template <std::size_t N>
  static std::vector<ReferenceStation> StationsFrom(const ReferenceStation (&reference)[N], double from = -1e300) {
    std::vector<ReferenceStation> stations;
    for (const ReferenceStation& s : reference) {
      if (StrToFloat(s.mileage) >= from) stations.push_back(s);
    }
    return stations;
  }

  static std::vector<std::string> Mileages(const std::vector<ReferenceStation>& stations) {
    std::vector<std::string> mileages;
    for (const ReferenceStation& s : stations) mileages.push_back(s.mileage);
    return mileages;
  }

  // The cell of column `col` in station row `row`, as a number; NaN when empty.
  double Cell(int col, int row) const {
    const std::string text = window->stationGrid.Cells(col, row);
    return text.empty() ? std::nan("") : StrToFloat(text);
  }

  // Centre, left and right points of every station row against `reference`.
  void ExpectStations(const std::vector<ReferenceStation>& reference, double tolerance) const {
    ASSERT_EQ(window->stationGrid.RowCount(), static_cast<int>(reference.size()) + 1);
    ExpectStationRows(reference, tolerance);
  }

  // The same for the first rows, one for each station of `reference`.
  void ExpectStationRows(const std::vector<ReferenceStation>& reference, double tolerance) const {
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const ReferenceStation& s = reference[i];
      const int row = static_cast<int>(i) + 1;
      SCOPED_TRACE(s.mileage);
      EXPECT_EQ(window->stationGrid.Cells(0, row), s.mileage);
      EXPECT_NEAR(Cell(1, row), s.N, tolerance);
      EXPECT_NEAR(Cell(2, row), s.E, tolerance);
      EXPECT_NEAR(Cell(4, row), s.leftN, tolerance);
      EXPECT_NEAR(Cell(5, row), s.leftE, tolerance);
      EXPECT_NEAR(Cell(7, row), s.rightN, tolerance);
      EXPECT_NEAR(Cell(8, row), s.rightE, tolerance);
    }
  }

  void ExpectCentres(const std::vector<ReferenceCentre>& reference, double tolerance) const {
    ASSERT_EQ(window->stationGrid.RowCount(), static_cast<int>(reference.size()) + 1);
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      SCOPED_TRACE(reference[i].mileage);
      EXPECT_NEAR(Cell(1, row), reference[i].N, tolerance);
      EXPECT_NEAR(Cell(2, row), reference[i].E, tolerance);
    }
  }

  // Every cell of every station row, as shown.
  std::vector<std::vector<std::string>> StationRows() const {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row < window->stationGrid.RowCount(); ++row) rows.push_back(Row(window->stationGrid, row));
    return rows;
  }

  std::vector<std::vector<std::string>> ElementRows() const {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row < window->elementGrid.RowCount(); ++row) rows.push_back(Row(window->elementGrid, row));
    return rows;
  }

  void TypeOffset(double offset) { Retype(window->offsetEdit, FloatToStr(offset)); }

  TempDir files;
};

// The language of the road's own messages for one test: the fixture's
// table language `index`.
class MessageLanguage {
 public:
  MessageLanguage(TranslationTable& table, int index) : table_(table) { table_.SelectLanguage(index); }
  ~MessageLanguage() { table_.SelectLanguage(0); }
  MessageLanguage(const MessageLanguage&) = delete;
  MessageLanguage& operator=(const MessageLanguage&) = delete;

 private:
  TranslationTable& table_;
};

}  // namespace velmora::test
