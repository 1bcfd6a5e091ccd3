// A surveyor's day through the main window of either edition: a job and a
// code list received from the instrument, saved, opened again and sent back,
// and what the window does with damaged input at each step.

#include <gmock/gmock.h>

#include "records/job_text.h"
#include "tests/app/workflow_fixture.h"
#include "tests/support/byte_builder.h"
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

// A measurement file of 96-byte records after a header of one record, as the
// instrument writes it.
const std::string kHeader96(96, '\xA5');
std::string Record96(int type, const char* name, const char* code = "", double sd = 0, double h = 0, double v = 0,
                     double n = 0, double e = 0, double z = 0, double instHeight = 0, double targetHeight = 0) {
  // Builds one 96-byte record from a type byte, a 9-byte name field, a 22-byte code field and
  // eight doubles (1 + 9 + 22 + 8×8 = 96), matching the header's length.
  return ByteBuilder()
      .U8(type)
      .Text(name, 9)
      .Text(code, 22)
      .F64(sd)
      .F64(h)
      .F64(v)
      .F64(n)
      .F64(e)
      .F64(z)
      .F64(instHeight)
      .F64(targetHeight)
      .Str();
}

TEST_P(WorkflowTest, ReceivedJobIsSavedInEachFormatAndOpensAgain) {
  // Eleven lines come in and are counted as five records. The JOB line gives the job name, and the
  // panel shows the record total rather than the line count.
  Receive(kDayJob);
  ASSERT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(form->Data.JobName, "DAY1");
  ASSERT_EQ(form->Data.Records.size(), 5u);
  EXPECT_EQ(Panel(0), UiText(TextKey::operation_is_complete));
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "5");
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
  // Angles are received in whole seconds and shown in degrees by dividing by 3600. For example,
  // 162000 shows as 45.0000 and 324000 as 90.0000.
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));

  // The job text keeps whole seconds; only the BKB's zero is written shorter.
  std::vector<std::string> jobText = kDayJob;
  // Index 4 is the BKB line. This is the only line whose saved text differs from what was
  // received.
  jobText[4] = "BKB     BK1,0,162000";
  EXPECT_EQ(SaveAs("day1.txt", 9), FileText(jobText));
  // The CSV has one row per record. The BKB and NOTE records become empty rows, and a shot without
  // coordinates ends in three empty fields.
  EXPECT_EQ(SaveAs("day1.csv", 1), FileText({
                                       "STA,ST1,1.5000,,1000.0000,2000.0000,50.0000",
                                       "",
                                       "SC,P1,1.7500,KERB,45.0000,84.0000,25.2500,,,",
                                       "SC,P2,1.2000,TREE,180.0000,90.0000,10.0000,1010.0000,2005.0000,49.5000",
                                       "",
                                   }));
  // This export has no NOTE or ENZ line. The BKB angle is written in degrees here, unlike in the
  // job text.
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
    // The shown dialogs are cleared on each pass, so Notices() holds only this open's notice.
    dialogs.shown.clear();
    Open(dir.File(name));
    EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::wrong_format)});
    EXPECT_EQ(form->Data.Records.size(), 5u);
    EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  }

  // The held job and its name are cleared first, so the checks below can only pass if the reopened
  // file supplies them.
  form->ClearRecords();
  form->Data.JobName.clear();
  Open(dir.File("day1.txt"));
  EXPECT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(form->Data.JobName, "DAY1");
  EXPECT_EQ(form->Data.InstName, "TS02");
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  EXPECT_EQ(SaveAs("again.txt", 9), FileText(jobText));
}

TEST_P(WorkflowTest, HeldJobIsReplacedOrOverwrittenOnlyAfterTheQuestion) {
  Receive(kDayJob);
  const std::string firstJob = SaveAs("day.txt", 9);
  const std::vector<std::string> shown = ShownText();

  form->ReceiveButtonClick();  // the question is cancelled
  EXPECT_EQ(form->Transfer.State(), TransferState::Idle);
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));

  // The single queued confirmation is used by this receive's question. No answer is left for the
  // overwrite question that follows.
  dialogs.askAnswers = {AnswerConfirm};
  Receive({"JOB     DAY2", "INST    TS02", "STA     ST9,1.5000,", "XYZ     1,2,3"});
  EXPECT_EQ(form->Data.JobName, "DAY2");
  // The first SaveAs of day.txt asked nothing because the file did not exist yet. This second save
  // asks about overwriting, finds no queued answer, and keeps the file's bytes.
  EXPECT_EQ(SaveAs("day.txt", 9), firstJob) << "the overwrite question is cancelled";
  dialogs.askAnswers = {AnswerConfirm};
  EXPECT_EQ(SaveAs("day.txt", 9),
            FileText({"JOB     DAY2", "INST    TS02", "STA     ST9,1.5000,", "XYZ     1.0000,2.0000,3.0000"}));

  std::vector<std::pair<std::string, std::string>> asked;
  for (const auto& shownDialog : dialogs.shown)
    if (shownDialog.kind == "ask") asked.emplace_back(shownDialog.text, shownDialog.caption);
  const std::pair<std::string, std::string> receiveQuestion{UiText(TextKey::if_change_record_mode_desc),
                                                            UiText(TextKey::if_change_record_mode_title)};
  const std::pair<std::string, std::string> overwriteQuestion{UiText(TextKey::if_overwrite_desc),
                                                              UiText(TextKey::if_overwrite_title)};
  // The order is the cancelled receive, the confirmed receive, the cancelled overwrite, then the
  // confirmed overwrite.
  EXPECT_THAT(asked, ElementsAreArray({receiveQuestion, receiveQuestion, overwriteQuestion, overwriteQuestion}));
  // These checks keep the comparison above from passing trivially if both texts were empty.
  EXPECT_FALSE(receiveQuestion.first.empty());
  EXPECT_FALSE(overwriteQuestion.first.empty());
}

TEST_P(WorkflowTest, InstrumentJobFileIsSavedAsJobTextAndOpensAgain) {
  // Record types 1, 4 and 7 come back as the station with XYZ, an SD shot with HVD, and an SC shot
  // with ENZ. For the station, n=2000 and e=1000 appear as XYZ 1000.0000,2000.0000.
  Open(dir.Write("site 7.dat", kHeader96 + Record96(1, "ST1", "", 0, 0, 0, 2000, 1000, 50, 1.5) +
                                   Record96(4, "P1", "KERB", 25.25, 162000, 302400, 0, 0, 0, 0, 1.75) +
                                   Record96(7, "P2", "TREE", 0, 0, 0, 2005, 1010, 49.5, 0, 1.2)));
  ASSERT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "3");
  const std::vector<std::string> jobText = {
      "JOB     site 7",         "INST    TotalStation",
      "STA     ST1,1.5000,",    "XYZ     1000.0000,2000.0000,50.0000",
      "SD      P1,1.7500,KERB", "HVD     162000,302400,25.2500",
      "SC      P2,1.2000,TREE", "ENZ     1010.0000,2005.0000,49.5000",
  };
  EXPECT_EQ(SaveAs("site7.txt", 9), FileText(jobText));
  const std::vector<std::string> shown = ShownText();
  EXPECT_EQ(shown[5], "HVD     45.0000,84.0000,25.2500");

  form->ClearRecords();
  Open(dir.File("site7.txt"));
  EXPECT_EQ(form->Data.JobName, "site 7");
  EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  EXPECT_TRUE(Notices().empty());
}

TEST_P(WorkflowTest, ReceivedCodeListIsEditedSavedAndSentBack) {
  // Lines with no JOB header come in as a code list.
  Receive({"TREE", "WALL", "FENCE"});
  ASSERT_EQ(form->Data.DataMode, dmCodes);
  form->CodesButtonClick();
  EXPECT_TRUE(dialogs.shown.empty()) << "codes alone are edited without a question";
  // Row 0 is the title row, so row 2 is WALL; it becomes KERB. The appended row is row 4.
  Edit(1, 2, "KERB");
  form->AppendButtonClick();
  Edit(1, 4, "POLE");
  form->CommitButtonClick();
  EXPECT_FALSE(form->dataGrid.Editing());
  EXPECT_EQ(Panel(1), UiText(TextKey::total) + "4");
  const std::vector<std::string> codes = {"TREE", "KERB", "FENCE", "POLE"};
  EXPECT_EQ(SaveAs("codes.txt", 1), FileText(codes));

  // Each code goes on the wire as its own line ending in CR LF, in grid order.
  EXPECT_EQ(Send(), (std::vector<std::string>{"TREE\r\n", "KERB\r\n", "FENCE\r\n", "POLE\r\n"}));
  EXPECT_EQ(Panel(0), UiText(TextKey::operation_is_complete));
  EXPECT_EQ(Panel(1), UiText(TextKey::sent_point_count) + "4");
  EXPECT_EQ(form->Data.DataMode, dmCodes);

  form->ClearCodes();
  Open(dir.File("codes.txt"));
  ASSERT_EQ(form->Data.Codes.size(), 4u);
  for (int row = 1; row <= 4; ++row)
    EXPECT_EQ(GridRow(row), (std::vector<std::string>{"#" + std::to_string(row), codes[row - 1]}));
  EXPECT_TRUE(Notices().empty());
}

TEST_P(WorkflowTest, CutOffTransferAndDamagedFilesLoseNothingHeld) {
  Open(dir.Write("codes.txt", "TREE\r\nWALL\r\n"));
  ASSERT_EQ(form->Data.Codes.size(), 2u);
  // The line cut off in the middle of the last record never ends; what came
  // before it does not make a whole job.
  Receive({"JOB     J", "INST    I", "STA     ST1,1.5000,", "XYZ     1,2,3", "SC      P1,1.2000,"},
          "ENZ     1010.0000,20");
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::file_no_valid_data)});
  EXPECT_EQ(Panel(0), UiText(TextKey::operation_is_complete));
  EXPECT_TRUE(form->Data.Records.empty());
  EXPECT_EQ(form->Data.Codes.size(), 2u) << "a receive neither asks about nor clears the codes";

  Receive(kDayJob);
  ASSERT_EQ(form->Data.Records.size(), 5u);
  const std::vector<std::string> shown = ShownText();
  // A measurement file with a record of a type it does not know, and a job
  // text with a height that is no number.
  const struct {
    std::string path;
    std::string notice;
  } damaged[] = {
      {dir.Write("bad.dat", kHeader96 + Record96(1, "ST1") + Record96(9, "X")), UiText(TextKey::file_undefined_type)},
      {dir.Write("bad.txt", "JOB     J2\r\nINST    I2\r\nSC      P1,x,\r\nENZ     1,2,3\r\n"), UiText(TextKey::wrong_format)},
  };
  for (const auto& file : damaged) {
    SCOPED_TRACE(file.path);
    dialogs.shown.clear();
    Open(file.path);
    EXPECT_EQ(Notices(), std::vector<std::string>{file.notice});
    // After each failed open, the mode, job name and shown text stay those of the job received
    // earlier.
    EXPECT_EQ(form->Data.DataMode, dmRecords);
    EXPECT_EQ(form->Data.JobName, "DAY1");
    EXPECT_THAT(ShownText(), ElementsAreArray(shown));
  }
}

TEST_P(WorkflowTest, WrongNumberInAPointCellIsRefusedAndTheHeldPointsStay) {
  Open(dir.Write("points.txt", "P1,KERB,100.0000,200.0000,10.0000\r\n"));
  ASSERT_EQ(form->Data.DataMode, dmCoords);
  form->PointsButtonClick();
  ASSERT_TRUE(form->dataGrid.Editing());
  form->AppendButtonClick();
  Edit(1, 2, "P2");
  // "12a" in column 2 brings up a notice and clears the cell. Column 2 later feeds the point's n
  // value.
  Edit(2, 2, "12a");
  Edit(3, 2, "5");
  Edit(4, 2, "6");
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::illegal_data_type)});
  EXPECT_EQ(Cell(2, 2), "");

  dialogs.shown.clear();
  // The cleared cell makes the commit refuse the new row. Only the point opened from the file
  // stays held.
  form->CommitButtonClick();
  ASSERT_EQ(form->Data.Coords.size(), 1u);
  EXPECT_EQ(PointNameText(form->Data.Coords[0].name), "P1");
  // An edition whose commit goes on past a row at fault names each one.
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(CommitFaultKey())});
  ASSERT_TRUE(form->dataGrid.Editing()) << "the edits wait to be put right";
  Edit(2, 2, "7.5");
  // With the cell holding 7.5, the commit takes the row and ends editing.
  form->CommitButtonClick();
  ASSERT_EQ(form->Data.Coords.size(), 2u);
  EXPECT_EQ(form->Data.Coords[1].n, 7.5);
  EXPECT_FALSE(form->dataGrid.Editing());
}

// Each test runs once for every edition in kEditionsUnderTest.
INSTANTIATE_TEST_SUITE_P(Editions, WorkflowTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
