// Loading and saving the road window's tables through its Load and Save
// buttons, into a fresh folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoadFiles : public test::RoadWindowTest {
 protected:
  void Choose(const std::string& path) { dialogs.fileAnswers.push_back({true, path, 1}); }

  void Save(int tab, const std::string& name) {
    OnTab(tab);
    Choose(files.File(name));
    window->BtnSaveClick();
  }

  void Load(int tab, const std::string& name) {
    OnTab(tab);
    Choose(files.File(name));
    window->BtnLoadClick();
  }

  test::TempDir files;
};

TEST_F(RoadFiles, EachTableSavesAndLoadsBack) {
  EnterRoute();
  AppendOn(2, {"0", "10", "-1", "0", "10"});
  AppendOn(2, {"200", "12", "500", "10", "0"});
  AppendOn(2, {"400", "12", "0", "0", "0"});
  AppendOn(3, {"12.5"});
  window->BtnCalculateClick();
  Save(0, "road.PHI");
  Save(1, "road.SEC");
  Save(2, "road.PVI");
  Save(3, "road.csv");
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "PHI|*.PHI");
  EXPECT_EQ(dialogs.fileDialogs[3].defaultExt, "csv");
  EXPECT_EQ(dialogs.Notices()[0], "savebtn" + files.File("road.PHI") + "Success");
  const std::vector<IntersectionPointInfo> points = window->Intersections;
  const std::vector<PlaneInfo> chain = MainPileList;
  const std::vector<Pile> piles = window->Piles;

  const std::string sec = files.Read("road.SEC");
  EXPECT_EQ(sec.substr(0, sec.find("\r\n")), "X0 ,Y0 ,S0 ,Azi0 ");
  EXPECT_EQ(files.Read("road.PVI"),
            "Mileage,Height,Slope_i1,Slope_i2,Radius\r\n0,10,0,10,-1\r\n200,12,10,0,500\r\n400,12,0,0,0\r\n");

  dialogs.askAnswers = {AnswerConfirm, AnswerConfirm, AnswerConfirm};
  window->BtnClearClick();
  Load(0, "road.PHI");
  ASSERT_EQ(window->Intersections.size(), 3u);
  EXPECT_EQ(window->Intersections[1].Radius, points[1].Radius);
  EXPECT_EQ(window->Intersections[1].ExitClothoidLength, 60);
  EXPECT_EQ(window->Intersections[1].TurnDirection, "");  // computed again by the next calculation
  EXPECT_EQ(window->InputMode, rimIntersections);
  Load(1, "road.SEC");  // asks to drop the intersection points
  EXPECT_TRUE(window->Intersections.empty());
  ASSERT_EQ(MainPileList.size(), chain.size());
  EXPECT_NEAR(MainPileList[0].Azimuth, chain[0].Azimuth, 1e-15);  // written with 15 decimals
  EXPECT_EQ(MainPileList[2].ElementType, etArc);
  EXPECT_EQ(MainPileList[2].StartMileage, 0);
  EXPECT_EQ(window->InputMode, rimElements);
  EXPECT_FALSE(window->MainPilesChecked);
  Load(2, "road.PVI");
  ASSERT_EQ(window->LongSlopes.size(), 3u);
  EXPECT_EQ(window->LongSlopes[0].HasCurve, 0);
  EXPECT_EQ(window->LongSlopes[1].HasCurve, 1);
  EXPECT_TRUE(window->LongSlopesChanged);
  Load(3, "road.csv");
  ASSERT_EQ(window->Piles.size(), 1u);
  EXPECT_EQ(window->Piles[0].Mileage, 12.5);
  EXPECT_EQ(window->Piles[0].North, 0);

  // The reloaded chain computes the same stations.
  window->BtnCalculateClick();
  EXPECT_NEAR(window->Piles[0].North, piles[0].North, 1e-6);
  EXPECT_NEAR(window->Piles[0].Elevation, piles[0].Elevation, 1e-9);
  EXPECT_THAT(Asked(), ElementsAre("if_clear_allroad_desc", "if_clear_intersection_desc"));
}

TEST_F(RoadFiles, SavingAsksBeforeReplacingAndWritesNoEmptyTable) {
  Save(3, "empty.csv");
  EXPECT_EQ(files.Read("empty.csv"), "");
  EXPECT_THAT(dialogs.Notices(), IsEmpty());

  AppendOn(3, {"1"});
  files.Write("old.csv", "old");
  Save(3, "old.csv");  // not confirmed
  EXPECT_EQ(files.Read("old.csv"), "old");
  dialogs.askAnswers = {AnswerConfirm};
  Save(3, "old.csv");
  EXPECT_EQ(files.Read("old.csv").substr(0, 8), "Mileage,");
  EXPECT_THAT(Asked(), ElementsAre("if_overwrite_desc", "if_overwrite_desc"));

  Save(3, "no-such-folder/x.csv");
  EXPECT_EQ(dialogs.Notices().back(), "savebtn" + files.File("no-such-folder/x.csv") + "Failure");
}

TEST_F(RoadFiles, LoadingIntersectionPointsFillsAnEmptyOrLaterStartBlock) {
  files.Write("a.PHI", "header\r\nJD0,1000.5,2000.25,100,,,\r\nJD1,1,2,3,4,5,6\r\n");
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"", "100.000000"}, Case{"0", "0"}, Case{"500", "100.000000"}}) {
    SCOPED_TRACE(c.before);
    window->Edit1.SetText(c.before);
    window->Edit4.SetText("0.5");
    Load(0, "a.PHI");
    EXPECT_EQ(window->Edit1.Text(), c.after);
    if (std::string(c.before) != "0") {
      EXPECT_EQ(window->Edit2.Text(), "1000.500000");
      EXPECT_EQ(window->Edit3.Text(), "2000.250000");
      EXPECT_EQ(window->Edit4.Text(), "");
    }
  }
  EXPECT_EQ(window->Intersections[0].Radius, 0);

  // A start block that is not a number: the table is shown all the same.
  window->Edit1.SetText("x");
  EXPECT_ANY_THROW(Load(0, "a.PHI"));
  EXPECT_EQ(window->SGIntersection.Cells(0, 2), "JD1");
}

TEST_F(RoadFiles, BadFilesKeepWhatWasReadAndOtherExtensionsLoadNothing) {
  files.Write("bad.PVI", "h\n0,1,2,3,4\n5,x,2,3,4\n9,1,2,3,4\n");
  Load(2, "bad.PVI");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format"));
  EXPECT_EQ(window->LongSlopes.size(), 1u);
  EXPECT_EQ(window->SGSlope.Cells(0, 1), "0");

  files.Write("bad.SEC", "X0\n1,2,0,0.5\nh\nL,0,0,10,\nno comma here\nA,5,5,10,R\n");
  Load(1, "bad.SEC");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("wrong_format", "wrong_format"));
  EXPECT_EQ(MainPileList.size(), 2u);
  EXPECT_EQ(window->Edit4.Text(), "0.500000000000000");

  files.Write("road.txt", "h\n1,2,3\n");
  Load(1, "road.txt");
  EXPECT_TRUE(MainPileList.empty());
  EXPECT_EQ(window->InputMode, rimElements);
  Load(3, "road.txt");  // stations load whatever the extension
  EXPECT_EQ(window->Piles.size(), 1u);
}

}  // namespace
}  // namespace velmora
