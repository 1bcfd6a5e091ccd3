/*
 * Saves the sample job through the transfer-only records edition's formats and checks the literal
 * file text. SaveSampleJob queues an accepted file dialog for one name and filter entry, saves a
 * fresh sample job and returns what landed on disk. The names and entries match those in the full
 * edition's job filter cases.
 */
#include "app/file_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/units.h"
#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

using namespace test;

class TransferSaveFilesTest : public ::testing::Test {
 protected:
  std::string SaveSampleJob(const std::string& name, int filterIndex) {
    WorkingData data = SampleJob();
    dialogs.fileAnswers.push_back({true, folder.File(name), filterIndex});
    SaveJob(data, saveDialog, test::CurrentFormats(kTransferOnlyRecordsEdition));
    return folder.Read(name);
  }

  SettingsStub settings;
  KeyTexts texts;
  ScriptedDialogs dialogs;
  TempDir folder;
  FileDialogOptions saveDialog;
};

TEST_F(TransferSaveFilesTest, RecordsSavedAsKnownPointsPutEastFirstWhateverTheOrder) {
  // Even with coNez selected, entries 3 and 8 write 100 before 200, whereas the full edition's
  // lines for the same job put 200 first.
  settings.coordOrderIndex = coNez;
  EXPECT_EQ(SaveSampleJob("job.dat", 3),
            "P0,,100.0000,200.0000,10.0000\r\nSC1,,100.0000,300.0000,10.0000\r\n"
            "P3,C,150.0000,250.0000,11.0000\r\nP4,D,140.0000,210.0000,12.0000\r\n");
  EXPECT_EQ(SaveSampleJob("points.txt", 8),
            "P0,100.0000,200.0000,10.0000,\r\nSC1,100.0000,300.0000,10.0000,\r\n"
            "P3,150.0000,250.0000,11.0000,C\r\nP4,140.0000,210.0000,12.0000,D\r\n");
}

TEST_F(TransferSaveFilesTest, MeasuredFilesAreThoseOfTheFullEdition) {
  using ::testing::StartsWith;
  // Only the start of each file is compared, and it matches the full edition's measured formats.
  EXPECT_THAT(SaveSampleJob("job.csv", 1), StartsWith("STA,P0,1.5000,,100.0000,200.0000,10.0000\r\n"
                                                      "SC,SC1,1.6000,,0.0000,90.0000,100.0000,100.0000,"));
  EXPECT_THAT(SaveSampleJob("job.gt7", 7),
              StartsWith("JOB     J1,\r\nINST    TotalStation\r\nUNITS   M,D\r\nSTN     P0,"));
}

TEST_F(TransferSaveFilesTest, DeclinedOverwriteKeepsTheFile) {
  folder.Write("job.csv", "old");
  dialogs.askAnswers.push_back(AnswerCancel);
  EXPECT_EQ(SaveSampleJob("job.csv", 1), "old");
  // The last shown item is the overwrite question that was declined.
  ASSERT_EQ(dialogs.shown.back().kind, "ask");
  EXPECT_EQ(dialogs.shown.back().text, "if_overwrite_desc");
}

}  // namespace
}  // namespace velmora
