/*
 * Drives the save commands for jobs, coordinates and codes through scripted file and question
 * dialogs. Each written file is compared with the output of that format's own writer or with
 * literal lines. Choose queues the file the dialog will return, SaveJob, SaveCoords and SaveCodes
 * consume it, and `saveDialog` carries the last chosen name and filter entry into the next call.
 * Further tests cover empty data, a cancelled dialog, a declined or confirmed overwrite, a refused
 * export and a store that fails.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/comma_job.h"
#include "records/dxf_points.h"
#include "records/gts7_job.h"
#include "records/job_text.h"
#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

using namespace test;

// Every line, the last one included, ends in CRLF, matching what the saved files contain.
std::string FileText(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

WorkingData SamplePoints() {
  WorkingData data;
  // The second point has no name or code; the coordinate writers put NONAME in its place.
  data.Coords = {CoordinatePoint{"P1", "TREE", 100, 200, 5}, CoordinatePoint{"", "", -1, -2, -3}};
  return data;
}

class SaveFilesTest : public ::testing::Test {
 protected:
  // The user picks `name` in the folder under filter entry `filterIndex`.
  void Choose(const std::string& name, int filterIndex) {
    // `true` means the dialog was accepted; each queued answer serves one file dialog.
    dialogs.fileAnswers.push_back({true, folder.File(name), filterIndex});
  }

  // Only questions are kept, as text|caption, so notices do not disturb the comparison.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const auto& shown : dialogs.shown)
      if (shown.kind == "ask") asked.push_back(shown.text + "|" + shown.caption);
    return asked;
  }

  SettingsStub settings;
  KeyTexts texts;
  ScriptedDialogs dialogs;
  TempDir folder;
  FileDialogOptions saveDialog;
};

TEST_F(SaveFilesTest, EachJobFilterEntryWritesItsFormat) {
  const WorkingData job = SampleJob();
  // Runs a writer into a string and splits it, so each expectation has the same line form that
  // FileText takes.
  const auto written = [&](auto writer) {
    std::string text;
    writer(job, text);
    return SplitLines(text);
  };
  const auto gts7 = [&](int selection, bool reduce) {
    return written([&](const WorkingData& data, std::string& text) {
      // The export must succeed for the expected lines to mean anything.
      EXPECT_TRUE(ExportGts7Job(data, text, "/any/job.gt7", selection, reduce, test::CurrentFormats()).has_value());
    });
  };
  const auto commaJob = [](const WorkingData& data, std::string& text) {
    WriteCommaJob(data, text, test::CurrentFormats());
  };
  // The DXF entry saves points derived from the records, so its expectation is built from a
  // converted copy.
  WorkingData points = job;
  points.RecordsToCoords();
  Lines dxf;
  WriteDxfPoints(points, dxf, test::CurrentFormats());

  const struct {
    int index;
    const char* name;
    Lines lines;
  } cases[] = {
      {1, "job.csv", written(commaJob)},
      {2, "job.txt", written(commaJob)},
      {3, "job.dat",
       {"P0,,200.0000,100.0000,10.0000", "SC1,,300.0000,100.0000,10.0000", "P3,C,250.0000,150.0000,11.0000",
        "P4,D,210.0000,140.0000,12.0000"}},
      {4, "job.dxf", dxf},
      {5, "hd.gt7", gts7(gsObservations, true)},
      {6, "sd.gt7", gts7(gsObservations, false)},
      {7, "all.gt7", gts7(gsAllData, false)},
      {8, "points.txt",
       {"P0,200.0000,100.0000,10.0000,", "SC1,300.0000,100.0000,10.0000,", "P3,250.0000,150.0000,11.0000,C",
        "P4,210.0000,140.0000,12.0000,D"}},
      {9, "job.vqj", written(WriteJobText)},
  };
  // Each case saves a fresh copy of the job, so one case's changes cannot leak into the next.
  for (const auto& c : cases) {
    WorkingData data = SampleJob();
    Choose(c.name, c.index);
    SaveJob(data, saveDialog, test::CurrentFormats());
    EXPECT_EQ(folder.Read(c.name), FileText(c.lines)) << c.index;
    // Whatever points the job formats derive, the saved data ends with no coordinates and with all
    // of its records.
    EXPECT_TRUE(data.Coords.empty()) << c.index;
    EXPECT_EQ(data.Records.size(), job.Records.size()) << c.index;
    EXPECT_EQ(saveDialog.fileName, folder.File(c.name));
    EXPECT_EQ(saveDialog.filterIndex, c.index);
  }
  ASSERT_EQ(dialogs.fileDialogs.size(), std::size(cases));
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "SAVE_JOB_FILTER");
  EXPECT_EQ(dialogs.fileDialogs[0].defaultExt, "txt");
  // Entry 2 is what the second case chose, so the third dialog opens on it.
  EXPECT_EQ(dialogs.fileDialogs[2].filterIndex, 2) << "the dialog opens on the entry chosen last";
  EXPECT_TRUE(dialogs.Notices().empty());
}

TEST_F(SaveFilesTest, EachCoordFilterEntryWritesItsFormat) {
  const Lines cass = {"P1,TREE,100.0000,200.0000,5.0000", "NONAME,,-1.0000,-2.0000,-3.0000"};
  const Lines gts7 = {"P1,100.0000,200.0000,5.0000,TREE", "NONAME,-1.0000,-2.0000,-3.0000,"};
  Lines dxf;
  WriteDxfPoints(SamplePoints(), dxf, test::CurrentFormats());
  const struct {
    int index;
    const char* name;
    // A reference is enough here because each named Lines outlives the array.
    const Lines& lines;
  } cases[] = {
      {1, "p.dat", cass}, {2, "p.dxf", dxf}, {3, "p.txt", cass}, {4, "p.csv", cass}, {5, "g.txt", gts7},
  };
  for (const auto& c : cases) {
    WorkingData data = SamplePoints();
    Choose(c.name, c.index);
    SaveCoords(data, saveDialog, test::CurrentFormats());
    EXPECT_EQ(folder.Read(c.name), FileText(c.lines)) << c.index;
    // Saving coordinates leaves both points in place.
    EXPECT_EQ(data.Coords.size(), 2u);
  }
  EXPECT_EQ(dialogs.fileDialogs.at(0).filter, "SAVE_COORD_FILTER");
}

TEST_F(SaveFilesTest, EveryCodeFilterEntryWritesTheCodeList) {
  for (int index : {1, 2}) {
    WorkingData data;
    data.Codes = {FeatureCode{"TREE"}, FeatureCode{""}, FeatureCode{"POLE"}};
    const std::string name = "codes" + std::to_string(index) + ".txt";
    Choose(name, index);
    SaveCodes(data, saveDialog, test::CurrentFormats());
    // The empty code becomes an empty line, and both entries write the same text.
    EXPECT_EQ(folder.Read(name), "TREE\r\n\r\nPOLE\r\n");
  }
  EXPECT_EQ(dialogs.fileDialogs.at(0).filter, "SAVE_CODE_FILTER");
}

TEST_F(SaveFilesTest, EmptyPointsOrCodesShowANoticeAndNoDialog) {
  WorkingData data = SampleJob();
  SaveCoords(data, saveDialog, test::CurrentFormats());
  SaveCodes(data, saveDialog, test::CurrentFormats());
  // SampleJob holds records only, so both commands stop before any file dialog.
  EXPECT_EQ(dialogs.Notices(), (std::vector<std::string>{"no_data_to_save", "no_data_to_save"}));
  EXPECT_TRUE(dialogs.fileDialogs.empty());
}

TEST_F(SaveFilesTest, NothingIsWrittenWithoutAChosenAndConfirmedTarget) {
  WorkingData data = SampleJob();
  SaveJob(data, saveDialog, test::CurrentFormats());  // the dialog is cancelled
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_TRUE(Asked().empty());

  folder.Write("job.csv", "old");
  Choose("job.csv", 1);
  // An existing file prompts a question, and cancelling it leaves the old content.
  dialogs.askAnswers.push_back(AnswerCancel);
  SaveJob(data, saveDialog, test::CurrentFormats());
  EXPECT_EQ(folder.Read("job.csv"), "old");
  EXPECT_EQ(Asked(), std::vector<std::string>{"if_overwrite_desc|if_overwrite_title"});

  Choose("job.csv", 1);
  dialogs.askAnswers.push_back(AnswerConfirm);
  SaveJob(data, saveDialog, test::CurrentFormats());
  // Confirming overwrites the file with the comma job, whose first record starts with STA.
  EXPECT_EQ(folder.Read("job.csv").substr(0, 4), "STA,");
}

// A GTS-7 name that does not end in ".gt7" is no refusal here: the command
// gives it the extension (SavedFileName) before it asks.
TEST_F(SaveFilesTest, RefusedExportKeepsAFileWhoseOverwriteWasConfirmed) {
  const struct {
    const char* name;
    int index;
    int angleUnit;
    std::vector<std::string> notices;
  } cases[] = {
      {"job.gt7", 6, 2, {"gts7_not_support_mil"}},
      {"job.gt7", 10, 0, {}},  // an entry without a writer
  };
  for (const auto& c : cases) {
    folder.Write(c.name, "old");
    // Angle unit 2 is the third item, which the GTS-7 export refuses; entry 10 has no writer and
    // is refused without a notice.
    settings.angleUnitIndex = c.angleUnit;
    // Clearing lets Notices report only this case.
    dialogs.shown.clear();
    WorkingData data = SampleJob();
    Choose(c.name, c.index);
    dialogs.askAnswers.push_back(AnswerConfirm);
    SaveJob(data, saveDialog, test::CurrentFormats());
    // The overwrite was confirmed, yet the refusal comes before anything is written, so the old
    // text stays.
    EXPECT_EQ(folder.Read(c.name), "old") << c.name << " " << c.index;
    EXPECT_EQ(dialogs.Notices(), c.notices) << c.name << " " << c.index;
  }
}

TEST_F(SaveFilesTest, FailedStoreKeepsTheTargetAndSaysWhy) {
  // A folder with the target's name makes the store fail on an existing name; the second case
  // fails on a folder that does not exist.
  std::filesystem::create_directory(folder.File("taken.csv"));
  folder.Write("taken.csv/inside", "kept");
  const struct {
    const char* name;
    bool exists;
  } cases[] = {{"taken.csv", true}, {"missing/job.csv", false}};
  for (const auto& c : cases) {
    dialogs.shown.clear();
    WorkingData data = SampleJob();
    Choose(c.name, 1);
    // Only an existing target triggers the overwrite question.
    if (c.exists) dialogs.askAnswers.push_back(AnswerConfirm);
    SaveJob(data, saveDialog, test::CurrentFormats());
    const std::vector<std::string> notices = dialogs.Notices();
    ASSERT_EQ(notices.size(), 1u) << c.name;
    // The single notice names the full path.
    EXPECT_NE(notices[0].find(folder.File(c.name)), std::string::npos) << notices[0];
  }
  // The failures leave the folder's content as it was and create no missing folder.
  EXPECT_EQ(folder.Read("taken.csv/inside"), "kept");
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("taken.csv")), {}), 1);
}

}  // namespace
}  // namespace velmora
