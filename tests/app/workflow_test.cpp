// A surveyor's day through the main window of either edition: a job and a
// code list received from the instrument, saved, opened again and sent back,
// and what the window does with damaged input at each step.

#include <gmock/gmock.h>

#include "records/job_text.h"
#include "tests/app/workflow_fixture.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAreArray;

// A day's job as the instrument exports it: a station, a backsight by angles,
// an observed shot, a shot with its coordinates and a note.
const std::vector<std::string> kDayJob = {
    "JOB     DAY1",
    "INST    TS02",
    "STA     ST1,1.5000,",
    "XYZ     1000.0000,2000.0000,50.0000",
    "BKB     BK1,0.0000,162000",
    "SD      P1,1.7500,KERB",
    "HVD     162000,302400,25.2500",
    "SC      P2,1.2000,TREE",
    "HVD     648000,324000,10.0000",
    "ENZ     1010.0000,2005.0000,49.5000",
    "NOTE    rain from noon",
};

TEST_F(WorkflowTest, ReceivedJobIsSavedInEachFormatAndOpensAgain) {
  Receive(kDayJob);
  ASSERT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(form->Data.JobName, "DAY1");
  ASSERT_EQ(form->Data.Records.size(), 5u);
  EXPECT_EQ(Panel(0), UiText("operation_is_complete"));
  EXPECT_EQ(Panel(1), UiText("total") + "5");
  // Angles in DMS; an SD shot is shown under the key SC, a BKB not at all.
  const std::vector<std::string> shown = {
      "JOB     DAY1",
      "INST    TS02",
      "STA     ST1,1.5000,",
      "XYZ     1000.0000,2000.0000,50.0000",
      "SC      P1,1.7500,KERB",
      "HVD     45.0000,84.0000,25.2500",
      "SC      P2,1.2000,TREE",
      "HVD     180.0000,90.0000,10.0000",
      "ENZ     1010.0000,2005.0000,49.5000",
      "NOTE    rain from noon",
  };
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));

  // The job text keeps whole seconds; only the BKB's zero is written shorter.
  std::vector<std::string> jobText = kDayJob;
  jobText[4] = "BKB     BK1,0,162000";
  EXPECT_EQ(SaveAs("day1.txt", 9), FileText(jobText));
  EXPECT_EQ(SaveAs("day1.csv", 1), FileText({
                                       "STA,ST1,1.5000,,1000.0000,2000.0000,50.0000",
                                       "",
                                       "SC,P1,1.7500,KERB,45.0000,84.0000,25.2500,,,",
                                       "SC,P2,1.2000,TREE,180.0000,90.0000,10.0000,1010.0000,2005.0000,49.5000",
                                       "",
                                   }));
  EXPECT_EQ(SaveAs("day1.gt7", 6), FileText({
                                       "JOB     DAY1,",
                                       "INST    TS02",
                                       "UNITS   M,D",
                                       "STN     ST1,1.5000,",
                                       "XYZ     1000.0000,2000.0000,50.0000",
                                       "BKB     BK1,0.0000,45.0000",
                                       "SS      P1,1.7500,KERB",
                                       "SD      45.0000,84.0000,25.2500",
                                       "SS      P2,1.2000,TREE",
                                       "SD      180.0000,90.0000,10.0000",
                                   }));
  EXPECT_TRUE(Notices().empty());

  // The measured files are written only: opening one says so and keeps the job.
  for (const char* name : {"day1.csv", "day1.gt7"}) {
    SCOPED_TRACE(name);
    dialogs.shown.clear();
    Open(dir.File(name));
    EXPECT_EQ(Notices(), std::vector<std::string>{UiText("wrong_format")});
    EXPECT_EQ(form->Data.Records.size(), 5u);
    EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  }

  form->ClearRecords();
  form->Data.JobName.clear();
  Open(dir.File("day1.txt"));
  EXPECT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(form->Data.JobName, "DAY1");
  EXPECT_EQ(form->Data.InstName, "TS02");
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  EXPECT_EQ(SaveAs("again.txt", 9), FileText(jobText));
}

}  // namespace
}  // namespace velmora::test
