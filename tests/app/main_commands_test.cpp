// The Open, Save, Points and Codes commands, with the file dialogs answered
// from a script into a fresh folder.

#include <gmock/gmock.h>

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

class MainCommandsTest : public EditionWindowTest {
 protected:
  // Queues one scripted dialog answer that accepts `path`; the click then takes it from the queue.
  void Open(const std::string& path) {
    dialogs.fileAnswers.push_back({true, path, 1});
    form->OpenButtonClick();
  }
  // SetUpDataView must come before FillDataView: the view is laid out for the mode first, then
  // filled from Data.
  void LoadJob(const Lines& lines) {
    ASSERT_TRUE(form->TryLoadRecordText(lines));
    form->Data.DataMode = dmRecords;
    form->SetUpDataView();
    form->FillDataView();
  }
  bool HelpOnStart() const { return form->HelpOnStart; }
};

TEST_P(MainCommandsTest, OpeningAJobShowsItsRecordsAndEndsTheHelp) {
  Start();
  form->FormPaint();
  // In these tests JOB and INST add no record; one STA/XYZ, SA/HV, SD/HVD or NOTE group counts as
  // one, so this job holds a single record.
  const std::string path = dir.Write("site.txt", "JOB     J1\r\nINST    I1\r\nSTA     S1,1.5,\r\nXYZ     1,2,3\r\n");
  Open(path);
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs[0].filter, UiText(TextKey::OPEN_FILTER));
  EXPECT_EQ(form->Data.Records.size(), 1u);
  EXPECT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_EQ(form->recordView.Line(0), "JOB     J1");
  EXPECT_FALSE(HelpOnStart());
  form->FormPaint();
  // The help may only fill the view at start: a paint after an open must leave the opened job in
  // place.
  EXPECT_EQ(form->Data.Records.size(), 1u) << "a paint after an open keeps the job";
}

TEST_P(MainCommandsTest, OpeningACodeListShowsTheCodeGrid) {
  Start();
  Open(dir.Write("codes.txt", "TREE\r\nWALL\r\n"));
  EXPECT_EQ(form->Data.DataMode, dmCodes);
  EXPECT_EQ(Cell(1, 2), "WALL");
}

TEST_P(MainCommandsTest, FilesThatCannotBeReadKeepTheViewAndData) {
  Start();
  LoadJob({"JOB     J1", "INST    I1", "NOTE    kept"});
  const std::vector<std::string> shown = ShownLines(form->recordView);
  struct Case {
    std::string path;
    TextKey notice;
  };
  // An empty file and a missing one each give their own notice and leave the loaded job and its
  // shown lines untouched.
  for (const Case& c : {Case{dir.Write("empty.txt", ""), TextKey::file_is_empty},
                        Case{dir.File("missing.txt"), TextKey::file_unable_open}}) {
    SCOPED_TRACE(c.path);
    // Cleared per case, so Notices() holds only the notice of this open.
    dialogs.shown.clear();
    Open(c.path);
    EXPECT_EQ(Notices(), std::vector<std::string>{UiText(c.notice)});
    EXPECT_EQ(form->Data.Records.size(), 1u);
    EXPECT_EQ(ShownLines(form->recordView), shown);
  }
  // No answer is queued, so the dialog is cancelled and nothing changes.
  form->OpenButtonClick();  // cancelled
  EXPECT_EQ(form->Data.Records.size(), 1u);
}

TEST_P(MainCommandsTest, SavingTheHelpWritesPlainText) {
  Start();
  form->FormPaint();
  dialogs.fileAnswers.push_back({true, dir.File("help.txt"), 1});
  form->SaveButtonClick();
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  // The help is saved through a text-only filter, and the file holds exactly the text view's
  // lines.
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "*.txt|*.txt");
  EXPECT_EQ(dir.Read("help.txt"), form->textView.Lines().Text());
  EXPECT_FALSE(dir.Read("help.txt").empty());
}

TEST_P(MainCommandsTest, SavingAnEmptyTextViewSaysThereIsNothingToSave) {
  Start();
  form->SaveButtonClick();
  // With nothing shown, the notice comes before any dialog: no file dialog is opened.
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::no_data_to_save)});
  EXPECT_TRUE(dialogs.fileDialogs.empty());
}

TEST_P(MainCommandsTest, SavedJobOpensAgainAsTheSameRecords) {
  Start();
  LoadJob({"JOB     J1", "INST    I1", "STA     S1,1.5,C", "XYZ     1,2,3", "NOTE    n"});
  // Saved with the ninth filter, the job comes back with its name and two records: the STA/XYZ
  // group and the NOTE.
  dialogs.fileAnswers.push_back({true, dir.File("job.txt"), 9});
  form->SaveButtonClick();
  ASSERT_FALSE(dir.Read("job.txt").empty());
  form->ClearRecords();
  Open(dir.File("job.txt"));
  EXPECT_EQ(form->Data.JobName, "J1");
  EXPECT_EQ(form->Data.Records.size(), 2u);
}

TEST_P(MainCommandsTest, PointsFromAJobWithoutCoordinatesKeepTheJob) {
  Start();
  LoadJob({"JOB     J1", "INST    I1", "SA      A,1,", "HV      0,0", "SD      D,1,", "HVD     0,0,5"});
  // The question is confirmed, but the job holds only angle and distance observations, so no point
  // can be made: a notice, and the job and its mode stay.
  dialogs.askAnswers = {AnswerConfirm};
  form->PointsButtonClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::job_have_no_coord)});
  EXPECT_EQ(form->Data.Records.size(), 2u);
  EXPECT_EQ(form->Data.DataMode, dmRecords);
  EXPECT_TRUE(form->Data.Coords.empty());
}

TEST_P(MainCommandsTest, PointsFromAJobAreShownFirstAndEditedOnTheSecondPress) {
  Start();
  LoadJob({"JOB     J1", "INST    I1", "SC      P1,0,K", "ENZ     2,1,3"});
  // No answer is queued for the question, so it counts as cancelled and the job stays shown.
  form->PointsButtonClick();  // the question is cancelled
  EXPECT_EQ(form->Data.DataMode, dmRecords);

  dialogs.askAnswers = {AnswerConfirm};
  // Once confirmed, the records become points and the job is cleared; this first press shows the
  // points read-only on button page 0.
  form->PointsButtonClick();
  EXPECT_EQ(form->Data.DataMode, dmCoords);
  EXPECT_TRUE(form->Data.Records.empty());
  EXPECT_EQ(Cell(1, 1), "P1");
  EXPECT_FALSE(form->dataGrid.Editing());
  EXPECT_EQ(form->buttonPages.ActivePageIndex(), 0);

  // A second press over the points switches the grid to editing and the buttons to page 1, keeping
  // the points.
  form->PointsButtonClick();
  EXPECT_TRUE(form->dataGrid.Editing());
  EXPECT_EQ(form->buttonPages.ActivePageIndex(), 1);
  EXPECT_EQ(Cell(1, 1), "P1");
}

TEST_P(MainCommandsTest, CodesButtonAsksBeforeDiscardingPoints) {
  Start();
  // A point grid not in editing; the Codes command must ask before it drops the points.
  form->Data.Coords.push_back(CoordinatePoint{});
  form->Data.DataMode = dmCoords;
  form->SetUpDataView();
  form->CodesButtonClick();  // cancelled
  EXPECT_EQ(form->Data.Coords.size(), 1u);
  EXPECT_EQ(form->Data.DataMode, dmCoords);
  EXPECT_FALSE(form->dataGrid.Editing());

  dialogs.askAnswers = {AnswerConfirm};
  form->CodesButtonClick();
  EXPECT_TRUE(form->Data.Coords.empty());
  EXPECT_EQ(form->Data.DataMode, dmCodes);
  EXPECT_TRUE(form->dataGrid.Editing());
  // The code grid has two columns: the row number and the code, as Cell(1, 2) reading WALL in the
  // code-list test shows.
  EXPECT_EQ(form->dataGrid.ColCount(), 2);
}

TEST_P(MainCommandsTest, PointsButtonOverCodesAsksAndStartsAnEmptyPointGrid) {
  Start();
  FeatureCode code{};
  StoreFieldText(code.code, "TREE");
  form->Data.Codes = {code};
  form->Data.DataMode = dmCodes;
  form->SetUpDataView();
  form->FillDataView();
  form->PointsButtonClick();  // cancelled
  EXPECT_EQ(form->Data.Codes.size(), 1u);

  dialogs.askAnswers = {AnswerConfirm};
  form->PointsButtonClick();
  EXPECT_TRUE(form->Data.Codes.empty());
  EXPECT_EQ(form->Data.DataMode, dmCoords);
  // The new point grid is empty but shows one blank row, numbered #1, ready for input.
  EXPECT_EQ(Cell(0, 1), "#1");
  EXPECT_EQ(Cell(1, 1), "");
}

// Every test of this suite runs once for each edition in kEditionsUnderTest.
INSTANTIATE_TEST_SUITE_P(Editions, MainCommandsTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
