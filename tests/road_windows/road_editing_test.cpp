// Editing a road in the road window the way a designer does it: rows clicked
// in the grids, entries typed into the dialogs, tables loaded through the
// Load button, the window closed by its close box. Each case is a road that
// was shown with wrong numbers, or a record changed that the user did not
// point at.

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/road_windows/road_user_fixture.h"
#include "toolkit/core/format.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the road window through the fixture's user actions, and keeps a temporary folder for the
// files that tests load and save.
class RoadEditing : public test::RoadUserTest {
 protected:
  // Line, entry clothoid, arc of `radius` turning right, exit clothoid,
  // line, and the end of the road; the first line starts at N 1000, E 2000.
  static std::vector<ElementEntry> Chain(const std::string& radius) {
    // Field order is type, start radius, end radius, length, turn index, north and east. The type
    // indexes the element dialog's items Line, Circle and Clothoid, and turn 1 is the right-hand
    // choice.
    return {{0, "0", "0", "100", 0, "1000", "2000"}, {2, "0", "0", "40", 1, "", ""},
            {1, radius, radius, "60", 1, "", ""},     {2, "0", "0", "40", 1, "", ""},
            {0, "0", "0", "80", 0, "", ""},           {0, "0", "0", "0", 0, "", ""}};
  }

  void EnterChain(const std::string& radius) {
    for (const ElementEntry& e : Chain(radius)) AppendElement(e);
    // The start azimuth is retyped after the elements, so every chain starts in the same
    // direction, 0.3.
    Retype(window->startAzimuthEdit, "0.3");
  }

  // Cells 1 to 9 of a station row: the centre, left and right points.
  std::vector<std::string> Results(int row) const {
    // Cell 0 holds the mileage and is dropped, so in the result cells 2, 5 and 8 are the
    // elevations of the centre, left and right points.
    std::vector<std::string> cells = Row(window->stationGrid, row);
    return {cells.begin() + 1, cells.end()};
  }

  // If the click opens the dialog, the zero-delay timer fires inside its modal loop and closes it.
  // Otherwise processEvents runs the timer here, so it cannot close a dialog opened later. The
  // result tells whether an open dialog was seen.
  bool DialogOpened(TButton& button, TForm& dialog) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (!dialog.Visible()) return;
      opened = true;
      dialog.Close();
    });
    Click(button);
    QApplication::processEvents();
    return opened;
  }

  test::TempDir files;
};

TEST_F(RoadEditing, AnEditedChainGivesTheStationsOfTheSameChainEnteredFresh) {
  const std::vector<std::string> stations{"150", "190", "210", "230", "260"};
  EnterChain("300");
  AppendStations(stations);
  Calculate();

  // Row 3 of the element grid is the arc, marked A. It is deleted with the confirmation answered,
  // and a radius-150 arc is inserted at the same row. The chain must keep six elements and give
  // stations equal to 1e-9 to those of the chain typed fresh with radius 150.
  ClickTab(kElements);
  ClickRow(window->elementGrid, 3);
  ASSERT_EQ(window->elementGrid.Cells(0, 3), "A");
  dialogs.askAnswers = {AnswerConfirm};
  Click(window->deleteButton);
  ClickRow(window->elementGrid, 3);
  EnterElement({1, "150", "150", "60", 1, "", ""}, window->insertButton);
  ASSERT_EQ(window->design.Elements().size(), 6u);
  Calculate();
  const std::vector<Station> edited = window->design.Stations();

  dialogs.askAnswers = {AnswerConfirm};
  Click(window->clearButton);
  EnterChain("150");
  AppendStations(stations);
  Calculate();
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
  ASSERT_EQ(window->design.Stations().size(), edited.size());
  for (std::size_t i = 0; i < edited.size(); ++i) {
    SCOPED_TRACE(edited[i].Mileage);
    EXPECT_NEAR(edited[i].North, window->design.Stations()[i].North, 1e-9);
    EXPECT_NEAR(edited[i].East, window->design.Stations()[i].East, 1e-9);
  }
}

// In each case the dialog refuses one negative entry and stays open, with focus on the refused
// edit and every typed text intact. One negative_value notice is shown, and the design stays
// empty.
TEST_F(RoadEditing, NegativeRadiiAndLengthsAreRefusedAndTheDialogKeepsTheEntries) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;  // the seven entries of the intersection point
    int refused;                       // index of the refused entry
  };
  // The seven entries are name, north, east, mileage, radius, entry clothoid and exit clothoid,
  // matching jdEdits below.
  const Case points[] = {
      {"radius", {"JD1", "1400", "1300", "0", "-300", "100", "60"}, 4},
      {"entry clothoid", {"JD1", "1400", "1300", "0", "300", "-60", "60"}, 5},
      {"exit clothoid", {"JD1", "1400", "1300", "0", "300", "60", "-60"}, 6},
  };
  IntersectionDialog& jd = window->intersectionDialog;
  const std::vector<TEdit*> jdEdits{&jd.nameEdit,   &jd.northEdit,         &jd.eastEdit,        &jd.mileageEdit,
                                    &jd.radiusEdit, &jd.entryClothoidEdit, &jd.exitClothoidEdit};
  ClickTab(kIntersections);
  for (const Case& c : points) {
    SCOPED_TRACE(c.what);
    ScriptedDialogs seen;
    WhenOpen(jd, [&] {
      TypeAndConfirm(jdEdits, c.entries, jd.submitButton);
      EXPECT_TRUE(jd.Visible());
      EXPECT_EQ(QApplication::focusWidget(), jdEdits[static_cast<std::size_t>(c.refused)]->Widget());
      for (std::size_t i = 0; i < jdEdits.size(); ++i) EXPECT_EQ(jdEdits[i]->Text(), c.entries[i]);
      Click(jd.leaveButton);
    });
    Click(window->appendButton);
    EXPECT_THAT(seen.Notices(), ElementsAre(UiText(TextKey::negative_value)));
    EXPECT_TRUE(window->design.Intersections().empty());
  }

  struct ElementCase {
    const char* what;
    ElementEntry element;
    int refused;  // 0 start radius, 1 end radius, 2 length
  };
  const ElementCase elements[] = {
      {"arc length", {1, "300", "300", "-120", 1, "", ""}, 2},
      {"start radius", {1, "-300", "300", "120", 1, "", ""}, 0},
      {"end radius", {2, "0", "-300", "40", 1, "", ""}, 1},
  };
  ElementDialog& el = window->elementDialog;
  for (const ElementCase& c : elements) {
    SCOPED_TRACE(c.what);
    ScriptedDialogs seen;
    const std::vector<TEdit*> edits{&el.startRadiusEdit, &el.endRadiusEdit, &el.lengthEdit};
    // Only the two radii and the length are typed; refused indexes this list, from 0 for the start
    // radius to 2 for the length.
    const std::vector<std::string> typed{c.element.startRadius, c.element.endRadius, c.element.length};
    ClickTab(kElements);
    WhenOpen(el, [&] {
      Choose(el.elementTypeSelector, c.element.type);
      TypeAndConfirm(edits, typed, el.submitButton);
      EXPECT_TRUE(el.Visible());
      EXPECT_EQ(QApplication::focusWidget(), edits[static_cast<std::size_t>(c.refused)]->Widget());
      for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i]->Text(), typed[i]);
      EXPECT_EQ(el.elementTypeSelector.ItemIndex(), c.element.type);
      Click(el.leaveButton);
    });
    Click(window->appendButton);
    EXPECT_THAT(seen.Notices(), ElementsAre(UiText(TextKey::negative_value)));
    EXPECT_TRUE(window->design.Elements().empty());
  }
}

TEST_F(RoadEditing, StationsOutsideTheProfileShowTheirPointsWithoutElevation) {
  // Breaks at 100 (elevation 50) and 250 (51.5) have a grade of 10 per mille between them.
  // Stations 50 and 300 lie outside, so one notice counts 2 stations without elevation, and their
  // point cells are filled while their elevation cells stay empty. Station 150 gets 50 + 0.01 × 50
  // = 50.5 at the centre and both side points.
  EnterChain("300");
  AppendSlope({"100", "50", "0", "0", "10"});
  AppendSlope({"250", "51.5", "0", "10", "0"});
  AppendStations({"50", "150", "300"});
  Retype(window->offsetEdit, "2");
  Calculate();

  EXPECT_THAT(dialogs.Notices(), ElementsAre(Sprintf(UiText(TextKey::no_elevation).c_str(), 2)));
  for (int row : {1, 3}) {
    SCOPED_TRACE(row);
    const std::vector<std::string> cells = Results(row);
    for (int c : {0, 1, 3, 4, 6, 7}) EXPECT_NE(cells[static_cast<std::size_t>(c)], "") << "point cell " << c;
    for (int c : {2, 5, 8}) EXPECT_EQ(cells[static_cast<std::size_t>(c)], "") << "elevation cell " << c;
  }
  EXPECT_THAT(Results(2), ::testing::Contains("50.5").Times(3));
}

TEST_F(RoadEditing, AfterARefillDeleteAndInsertActOnNoRow) {
  EnterChain("300");
  AppendStations({"100", "120", "150", "180"});
  ClickTab(kStations);
  ClickRow(window->stationGrid, 3);
  // Calculate refills the station grid and drops the selection made before it, so afterwards
  // Insert opens no dialog, and Delete asks nothing and removes nothing.
  Calculate();  // refills the grid

  EXPECT_FALSE(DialogOpened(window->insertButton, window->stationDialog));
  dialogs.askAnswers = {AnswerConfirm};
  Click(window->deleteButton);
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_THAT(Row(window->stationGrid, 1)[0], "100");
  ASSERT_EQ(window->design.Stations().size(), 4u);

  // Clicking row 3 again selects 150, the third station. Delete asks once and leaves 100, 120 and
  // 180.
  ClickRow(window->stationGrid, 3);
  Click(window->deleteButton);
  EXPECT_THAT(Asked(), ElementsAre("if_delete_data_desc"));
  ASSERT_EQ(window->design.Stations().size(), 3u);
  EXPECT_EQ(window->design.Stations()[2].Mileage, 180);
}

TEST_F(RoadEditing, ATypedElementTypeThatIsNoItemCountsAsEmpty) {
  ClickTab(kElements);
  ElementDialog& d = window->elementDialog;
  WhenOpen(d, [&] {
    // A typed text that is no item of the selector counts as an empty type: the dialog stays open
    // with its entries, and the data_empty notice comes up.
    Retype(d.elementTypeSelector, "Spiral");
    TypeAndConfirm({&d.startRadiusEdit, &d.endRadiusEdit, &d.lengthEdit}, {"0", "0", "40"}, d.submitButton);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.lengthEdit.Text(), "40");
    Click(d.leaveButton);
  });
  Click(window->appendButton);
  EXPECT_THAT(dialogs.Notices(), ElementsAre("data_empty"));
  EXPECT_TRUE(window->design.Elements().empty());
}

TEST_F(RoadEditing, ClosingTheWindowByItsCloseBoxReturnsToTheMainWindow) {
  TForm mainForm;
  mainForm.Show();
  mainForm.SetEnabled(false);
  bool helpCleared = false;
  bool raised = false;
  // The three callbacks record clearing help, re-enable the main form, and record raising it;
  // closing must run all three and hide the road window.
  window->SetMainWindow({[&] { helpCleared = true; }, [&] { mainForm.SetEnabled(true); }, [&] { raised = true; }});
  AppendStations({"12.5"});

  window->Widget()->close();  // the close event a window manager's close box sends
  EXPECT_TRUE(mainForm.Enabled());
  EXPECT_TRUE(helpCleared);
  EXPECT_TRUE(raised);
  EXPECT_FALSE(window->Visible());
  // The callbacks are cleared before the locals they capture go out of scope.
  window->SetMainWindow({});

  window->Show();
  EXPECT_EQ(window->stationGrid.Cells(0, 1), "12.5") << "nothing is reset";
}

TEST_F(RoadEditing, AStationThatFailsKeepsNoEarlierResult) {
  AppendIntersection({"JD0", "1000", "1000", "0", "0", "0", "0"});
  AppendIntersection({"JD1", "1400", "1300", "0", "300", "100", "60"});
  AppendIntersection({"JD2", "1450", "1800", "0", "0", "0", "0"});
  // With the start mileage left as entered, both stations compute. After it is retyped to 1000,
  // station 25 lies before the road, so its whole result row empties while 1025 still gets its
  // points.
  AppendStations({"25", "1025"});
  Calculate();
  ASSERT_NE(window->stationGrid.Cells(1, 1), "");

  Retype(window->startMileageEdit, "1000");
  Calculate();
  EXPECT_THAT(Results(1), ::testing::Each(""));
  EXPECT_NE(window->stationGrid.Cells(1, 2), "");

  ClickTab(kStations);
  // The file answer names where the save goes. The saved table holds a header and two rows, and
  // station 25 is written as its mileage followed by nine empty cells, not its earlier results.
  dialogs.fileAnswers.push_back({true, files.File("stations.csv"), 1});
  Click(window->saveButton);
  const Expected<Lines, FileFault> saved = LoadLines(files.File("stations.csv"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_EQ((*saved)[1], "25,,,,,,,,,");
}

TEST_F(RoadEditing, ANameHoldingACommaIsRefused) {
  ClickTab(kIntersections);
  IntersectionDialog& d = window->intersectionDialog;
  WhenOpen(d, [&] {
    // The name "P,1" holds a comma. It is refused with focus back on the name edit, and the other
    // entries are kept.
    TypeAndConfirm({&d.nameEdit, &d.northEdit, &d.eastEdit, &d.mileageEdit, &d.radiusEdit, &d.entryClothoidEdit,
                    &d.exitClothoidEdit},
                   {"P,1", "1", "10", "0", "0", "0", "0"}, d.submitButton);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(QApplication::focusWidget(), d.nameEdit.Widget());
    EXPECT_EQ(d.eastEdit.Text(), "10");
    Click(d.leaveButton);
  });
  Click(window->appendButton);
  EXPECT_THAT(dialogs.Notices(), ElementsAre(UiText(TextKey::comma_in_name)));
  EXPECT_TRUE(window->design.Intersections().empty());
}

TEST_F(RoadEditing, ALoadThatCannotFinishChangesNoTableModeOrFlag) {
  // road.PHI holds intersection rows, and road.SEC a start line followed by element rows.
  // folder.SEC is a directory, so it has a name but cannot be read as a file.
  files.Write("road.PHI", "header\r\nJD0,1000,1000,0,0,0,0\r\nJD1,1400,1300,0,0,0,0\r\n");
  files.Write("road.SEC", "X0 ,Y0 ,S0 ,Azi0 \r\n1000,2000,0,0.3\r\nheader\r\nL,0,0,100,L\r\nL,0,0,0,L\r\n");
  std::filesystem::create_directory(files.File("folder.SEC"));
  const auto load = [this](int tab, const std::string& name) {
    ClickTab(tab);
    dialogs.fileAnswers.push_back({true, files.File(name), 1});
    Click(window->loadButton);
  };

  // A start mileage that is not a number ends the load before it starts.
  Retype(window->startMileageEdit, "abc");
  load(kIntersections, "road.PHI");
  // The message is the conversion error for the start mileage. Nothing is loaded, and the input
  // mode stays rimNone.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("'abc' is not a valid floating point value"));
  EXPECT_TRUE(window->design.Intersections().empty());
  EXPECT_EQ(window->design.InputMode(), rimNone);

  Retype(window->startMileageEdit, "");
  AppendIntersection({"JD0", "1000", "1000", "0", "0", "0", "0"});
  Retype(window->startMileageEdit, "abc");
  load(kElements, "road.SEC");
  // No question is asked: the entered intersection stays, no element is loaded, and the mode stays
  // rimIntersections.
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_EQ(window->design.Intersections().size(), 1u);
  EXPECT_TRUE(window->design.Elements().empty());
  EXPECT_EQ(window->design.InputMode(), rimIntersections);

  // A file that cannot be read is told in the user's language.
  Retype(window->startMileageEdit, "");
  // Clears the notices so far, so that only the two file notices remain.
  dialogs.shown.clear();
  load(kElements, "folder.SEC");
  load(kStations, "missing.csv");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("file_unable_open", "file_unable_open"));
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_EQ(window->design.Intersections().size(), 1u);
  EXPECT_EQ(window->design.InputMode(), rimIntersections);
}

}  // namespace
}  // namespace velmora
