// Loading and saving the road window's tables through its Load and Save
// buttons, into a fresh folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the file tests: each helper selects a tab, queues the path the next file dialog
// returns, then presses the window's button.
class RoadFiles : public test::RoadWindowTest {
 protected:
  // Queues an answer for the next file dialog, naming this path; a button that opens no dialog
  // leaves it queued.
  void Choose(const std::string& path) { dialogs.fileAnswers.push_back({true, path, 1}); }

  // The active tab picks which table Save writes: tab 0 gives the .PHI intersection file, 1 the
  // .SEC elements, 2 the .PVI profile and 3 the .csv stations.
  void Save(int tab, const std::string& name) {
    OnTab(tab);
    Choose(files.File(name));
    window->SaveButtonClick();
  }

  void Load(int tab, const std::string& name) {
    OnTab(tab);
    Choose(files.File(name));
    window->LoadButtonClick();
  }

  // A fresh folder per test; File() gives the full path of a name in it, and Read()/Write() give
  // or set its content.
  test::TempDir files;
};

// Saves all four tables, clears the window, loads them back tab by tab, then checks that
// calculating again gives the same stations.
TEST_F(RoadFiles, EachTableSavesAndLoadsBack) {
  EnterRoute();
  AppendOn(2, {"0", "10", "-1", "0", "10"});
  AppendOn(2, {"200", "12", "500", "10", "0"});
  AppendOn(2, {"400", "12", "0", "0", "0"});  // the curve at 200 ends inside the profile
  AppendOn(3, {"12.5"});
  window->CalculateButtonClick();
  Save(0, "road.PHI");
  Save(1, "road.SEC");
  Save(2, "road.PVI");
  Save(3, "road.csv");
  // fileDialogs keeps one record per dialog opened, in order: index 0 is the .PHI save and index 3
  // the station save.
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "PHI|*.PHI");
  EXPECT_EQ(dialogs.fileDialogs[3].defaultExt, "csv");
  EXPECT_EQ(dialogs.Notices()[0], "savebtn" + files.File("road.PHI") + "Success");
  const std::vector<IntersectionPoint> points = window->design.Intersections();
  const std::vector<Element> chain = window->design.Elements();
  const std::vector<Station> stations = window->design.Stations();

  const std::string sec = files.Read("road.SEC");
  EXPECT_EQ(sec.substr(0, sec.find("\r\n")), "X0 ,Y0 ,S0 ,Azi0 ");
  // The profile is written with its typed columns reordered: the row typed as 0,10,-1,0,10 comes
  // out as 0,10,0,10,-1, the third typed value moving to the Radius column.
  EXPECT_EQ(files.Read("road.PVI"),
            "Mileage,Height,Slope_i1,Slope_i2,Radius\r\n0,10,0,10,-1\r\n200,12,10,0,500\r\n"
            "400,12,0,0,0\r\n");

  // Asked() at the end shows only two questions used: one from Clear and one from loading the .SEC
  // over the intersection points.
  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm, AnswerConfirm};
  window->ClearButtonClick();
  Load(0, "road.PHI");
  ASSERT_EQ(window->design.Intersections().size(), 3u);
  EXPECT_EQ(window->design.Intersections()[1].Radius, points[1].Radius);
  EXPECT_EQ(window->design.Intersections()[1].ExitClothoidLength, 60);
  EXPECT_EQ(window->design.Intersections()[1].TurnDirection, "");  // computed again by the next calculation
  EXPECT_EQ(window->design.InputMode(), rimIntersections);
  Load(1, "road.SEC");  // asks to drop the intersection points
  EXPECT_TRUE(window->design.Intersections().empty());
  ASSERT_EQ(window->design.Elements().size(), chain.size());
  EXPECT_NEAR(window->design.Elements()[0].Azimuth, chain[0].Azimuth, 1e-15);  // written with 15 decimals
  EXPECT_EQ(window->design.Elements()[2].ElementType, etArc);
  // Loaded elements carry start mileage 0 and count as unchecked until a calculation runs on them.
  EXPECT_EQ(window->design.Elements()[2].StartMileage, 0);
  EXPECT_EQ(window->design.InputMode(), rimElements);
  EXPECT_FALSE(window->design.ElementsChecked());
  Load(2, "road.PVI");
  ASSERT_EQ(window->design.GradeBreaks().size(), 3u);
  // The first break was typed with -1 in its radius column and loads without a curve; the second,
  // radius 500, loads with one.
  EXPECT_EQ(window->design.GradeBreaks()[0].HasCurve, 0);
  EXPECT_EQ(window->design.GradeBreaks()[1].HasCurve, 1);
  EXPECT_TRUE(window->design.GradeBreaksChanged());
  Load(3, "road.csv");
  ASSERT_EQ(window->design.Stations().size(), 1u);
  EXPECT_EQ(window->design.Stations()[0].Mileage, 12.5);
  // A station file gives only mileages: coordinates stay 0 until the calculation below fills them.
  EXPECT_EQ(window->design.Stations()[0].North, 0);

  // The reloaded chain computes the same stations.
  window->CalculateButtonClick();
  EXPECT_NEAR(window->design.Stations()[0].North, stations[0].North, 1e-6);
  EXPECT_NEAR(window->design.Stations()[0].Elevation, stations[0].Elevation, 1e-9);
  EXPECT_THAT(Asked(), ElementsAre("if_clear_allroad_desc", "if_clear_intersection_desc"));
}

// An empty table writes an empty file and shows no notice; a file that exists is overwritten only
// after the question is confirmed.
TEST_F(RoadFiles, SavingAsksBeforeReplacingAndWritesNoEmptyTable) {
  Save(3, "empty.csv");
  EXPECT_EQ(files.Read("empty.csv"), "");
  EXPECT_THAT(dialogs.Notices(), IsEmpty());

  AppendOn(3, {"1"});
  files.Write("old.csv", "old");
  // No answer is queued, so the overwrite question is not confirmed and the old content stays.
  Save(3, "old.csv");  // not confirmed
  EXPECT_EQ(files.Read("old.csv"), "old");
  dialogs.askAnswers = {AnswerConfirm};
  Save(3, "old.csv");
  EXPECT_EQ(files.Read("old.csv").substr(0, 8), "Mileage,");
  EXPECT_THAT(Asked(), ElementsAre("if_overwrite_desc", "if_overwrite_desc"));

  Save(3, "no-such-folder/x.csv");
  EXPECT_EQ(dialogs.Notices().back(), "savebtn" + files.File("no-such-folder/x.csv") + "Failure");
}

// The first point, JD0 at mileage 100, fills the start block when the mileage box is empty or
// later than 100; a box holding 0 keeps its value.
TEST_F(RoadFiles, LoadingIntersectionPointsFillsAnEmptyOrLaterStartBlock) {
  files.Write("a.PHI", "header\r\nJD0,1000.5,2000.25,100,,,\r\nJD1,1,2,3,4,5,6\r\n");
  struct Case {
    const char* before;
    const char* after;
  };
  // For "0" only the mileage is checked; the other cases also expect north, east and a cleared
  // azimuth.
  for (const Case& c : {Case{"", "100.000000"}, Case{"0", "0"}, Case{"500", "100.000000"}}) {
    SCOPED_TRACE(c.before);
    window->startMileageEdit.SetText(c.before);
    window->startAzimuthEdit.SetText("0.5");
    Load(0, "a.PHI");
    EXPECT_EQ(window->startMileageEdit.Text(), c.after);
    if (std::string(c.before) != "0") {
      EXPECT_EQ(window->startNorthEdit.Text(), "1000.500000");
      EXPECT_EQ(window->startEastEdit.Text(), "2000.250000");
      EXPECT_EQ(window->startAzimuthEdit.Text(), "");
    }
  }
  // JD0's empty radius field loads as 0.
  EXPECT_EQ(window->design.Intersections()[0].Radius, 0);

  // A start block that is not a number: the table is shown all the same.
  window->startMileageEdit.SetText("x");
  // A start mileage that is not a number throws, yet the grid already holds the file's rows, as
  // row 2 showing JD1 proves.
  EXPECT_ANY_THROW(Load(0, "a.PHI"));
  EXPECT_EQ(window->intersectionGrid.Cells(0, 2), "JD1");
}

// The "x" in the profile's second data row refuses the whole file: the typed break and its grid
// cells stay, and no row is added.
TEST_F(RoadFiles, BadFilesChangeNothingAndOtherExtensionsLoadNothing) {
  AppendOn(2, {"0", "10", "-1", "0", "10"});
  files.Write("bad.PVI", "h\n0,1,2,3,4\n5,x,2,3,4\n9,1,2,3,4\n");
  Load(2, "bad.PVI");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format"));
  ASSERT_EQ(window->design.GradeBreaks().size(), 1u);
  EXPECT_EQ(window->design.GradeBreaks()[0].Elevation, 10);
  EXPECT_EQ(window->gradeBreakGrid.Cells(1, 1), "10");
  EXPECT_EQ(window->gradeBreakGrid.Cells(0, 2), "");

  // The line without a comma brings one notice, yet the L and A rows and the start block are
  // taken, the azimuth shown with 15 decimals.
  files.Write("bad.SEC", "X0\n1,2,0,0.5\nh\nL,0,0,10,\nno comma here\nA,5,5,10,R\n");
  Load(1, "bad.SEC");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format", "wrong_format"));
  EXPECT_EQ(window->design.Elements().size(), 2u);
  EXPECT_EQ(window->startAzimuthEdit.Text(), "0.500000000000000");

  // Loading a .txt on the elements tab loads no rows but still switches the input mode to
  // elements.
  files.Write("road.txt", "h\n1,2,3\n");
  Load(1, "road.txt");
  EXPECT_TRUE(window->design.Elements().empty());
  EXPECT_EQ(window->design.InputMode(), rimElements);
  Load(3, "road.txt");  // stations load whatever the extension
  EXPECT_EQ(window->design.Stations().size(), 1u);
}

// Each file holds a row the layout cannot hold; it must be refused before any data already entered
// changes.
TEST_F(RoadFiles, RowsTheLayoutCannotHoldRefuseTheFile) {
  struct Case {
    const char* name;
    int tab;
    const char* file;
    const char* content;
  };
  const Case cases[] = {
      {"negative radius", 0, "r.PHI", "h\nA,0,0,0\nB,100,0,0,-300,0,0\nC,200,50,0\n"},
      {"negative clothoid length", 0, "c.PHI", "h\nA,0,0,0\nB,100,0,0,300,-60,0\nC,200,50,0\n"},
      {"a name holding a comma", 0, "n.PHI",
       "h\nA,0,0,0,0,0,0,,0,0,0,0,0,0,0,0,0\nP,1,10,20,0,0,0,0,,0,0,0,0,0,0,0,0,0\n"},
      {"negative element length", 1, "l.SEC", "X0\n1,2,0,0.5\nh\nL,0,0,100,\nA,300,300,-120,R\n"},
  };
  EnterRoute();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the shown dialogs so Notices() holds only this load's messages.
    dialogs.shown.clear();
    dialogs.askAnswers = {AnswerConfirm};  // loading elements would drop the points
    files.Write(c.file, c.content);
    Load(c.tab, c.file);
    // Refused before anything held changes: no question, the route entered stays.
    EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format"));
    // The queued confirmation is still unused, so the question about dropping the points was never
    // asked.
    EXPECT_EQ(dialogs.askAnswers.size(), 1u);
    EXPECT_EQ(window->design.Intersections().size(), 3u);
    EXPECT_EQ(window->intersectionGrid.Cells(0, 3), "JD2");
    EXPECT_THAT(window->design.Elements(), IsEmpty());
    EXPECT_EQ(window->design.InputMode(), rimIntersections);
  }
}

}  // namespace
}  // namespace velmora
