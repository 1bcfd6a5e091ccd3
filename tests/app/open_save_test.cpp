// Opening and saving as a user does it, in both editions: the real file
// dialog answered with keys, the real question and notice boxes, real files
// on disk, and an unprivileged user where permissions matter.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/user_answers.h"
#include "tests/support/byte_builder.h"
#include "tests/support/gbk.h"
#include "tests/support/unprivileged_user.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

// A 48-byte-record job (".mea"): the lead byte, a station and seven shots.
std::string Station48(const char* name) {
  return ByteBuilder().U8(1).Text(name, 9).Zeros(10).F32(1.5f).F64(2000).F64(1000).F64(50).Str();
}
std::string Shot48(const char* name) {
  return ByteBuilder().U8(6).Text(name, 9).Zeros(10).F32(1.25f).U32(324000).U32(162000).Zeros(8).F32(12.5f)
      .Zeros(4).Str();
}
std::string EightRecordJob() {
  std::string job = "\x01" + Station48("ST");
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"}) job += Shot48(name);
  return job;
}

class OpenSaveTest : public EditionWindowTest {
 protected:
  // Starts the window in `language` (0 Chinese, 1 English).
  void StartIn(int language) {
    ASSERT_TRUE(Ini().WriteInteger("Form", "Language", language));
    Start();
    ShowActive(form->Widget());
  }

  // Open `path`; with `notice`, the notice that follows is read.
  void Open(const std::string& path, bool notice = false) {
    answers.ChooseFile(path);
    if (notice) answers.ReadNotice();
    form->OpenButtonClick();
    EXPECT_TRUE(answers.AllGiven());
  }

  // Save with the file type `type`; the overwrite question is confirmed when
  // the file is there, and with `notice` the notice that follows is read.
  void Save(const std::string& path, int type, bool notice = false) {
    answers.ChooseFile(path, type);
    std::error_code noCheck;
    if (std::filesystem::exists(path, noCheck)) answers.Answer(true);
    if (notice) answers.ReadNotice();
    form->SaveButtonClick();
    EXPECT_TRUE(answers.AllGiven());
  }

  void HoldJob() {
    Open(dir.Write("day.mea", EightRecordJob()));
    ASSERT_EQ(form->Data.Records.size(), 8u);
    ASSERT_EQ(form->Data.DataMode, dmRecords);
  }

  std::vector<std::string> ShownText() const { return form->textView.Lines().ToVector(); }

  UserAnswers answers{edition};
};

TEST_P(OpenSaveTest, AnInstrumentFileWithoutAWholeRecordLeavesTheHeldJob) {
  StartIn(1);
  HoldJob();
  const std::vector<std::string> shown = ShownText();
  const std::pair<const char*, std::string> files[] = {
      {"lead byte alone", "\x01"},
      {"a record cut short", "\x01" + Shot48("P9").substr(0, 30)},
      {"48 bytes of 01", std::string(48, '\x01')},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    Open(dir.Write("small.mea", bytes), true);
    EXPECT_EQ(answers.notices, std::vector<std::string>{UiText(TextKey::file_is_empty)});
    answers.notices.clear();
    EXPECT_EQ(form->Data.Records.size(), 8u);
    EXPECT_EQ(form->Data.DataMode, dmRecords);
    EXPECT_EQ(ShownText(), shown);
  }
}

TEST_P(OpenSaveTest, Utf8TextsShowTheirChineseNamesAndSaveAsCodePage936) {
  StartIn(0);
  // The name of the CASS file starts with a character of three bytes that
  // code page 936 pairs cannot all cover.
  Open(dir.Write("cass.csv", "测量控制点一号,A,100.5,200.5,10\r\n测点1,,1,2,3\r\n"));
  ASSERT_EQ(form->Data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(form->Data.Coords[0].name), Gbk("测量控制点一号").substr(0, 14));
  EXPECT_EQ(Cell(1, 2), Gbk("测点1"));
  Save(dir.File("cass.dat"), 1);
  EXPECT_NE(dir.Read("cass.dat").find(Gbk("测点1") + ","), std::string::npos) << dir.Read("cass.dat");

  Open(dir.Write("gts7.txt", "\xEF\xBB\xBF测点2,1,2,3,编码\r\n"));
  ASSERT_EQ(form->Data.Coords.size(), 1u);
  EXPECT_EQ(FieldText(form->Data.Coords[0].name), Gbk("测点2"));
  EXPECT_EQ(FieldText(form->Data.Coords[0].code), Gbk("编码"));

  Open(dir.Write("codes.txt", "树木\r\n围墙\r\n"));
  ASSERT_EQ(form->Data.Codes.size(), 2u);
  EXPECT_EQ(FieldText(form->Data.Codes[1].code), Gbk("围墙"));
  Save(dir.File("codes-out.txt"), 1);
  EXPECT_EQ(dir.Read("codes-out.txt"), Gbk("树木\r\n围墙\r\n"));

  Open(dir.Write("job.vqj", "JOB     测量\r\nINST    仪器\r\nSTA     测站1,1.5,C\r\nXYZ     1,2,3\r\n"));
  ASSERT_EQ(form->Data.Records.size(), 1u);
  EXPECT_EQ(form->Data.JobName, Gbk("测量"));
  EXPECT_EQ(FieldText(form->Data.Records[0].sta.name), Gbk("测站1"));
  Save(dir.File("job-out.vqj"), 9);
  EXPECT_EQ(dir.Read("job-out.vqj").substr(0, 14), "JOB     " + Gbk("测量") + "\r\n");
}

TEST_P(OpenSaveTest, ADrawingCutShortIsRefusedAndNothingHeldChanges) {
  StartIn(1);
  Open(dir.Write("codes.txt", "TREE\r\nWALL\r\n"));
  ASSERT_EQ(form->Data.Codes.size(), 2u);
  const std::string cut = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nPOINT\r\n8\r\n0\r\n10\r\n100\r\n20\r\n";
  for (const char* name : {"cut.dxf", "cut.txt"}) {
    SCOPED_TRACE(name);
    Open(dir.Write(name, cut), true);
    EXPECT_EQ(answers.notices, std::vector<std::string>{UiText(TextKey::wrong_format)});
    answers.notices.clear();
    EXPECT_EQ(form->Data.DataMode, dmCodes);
    ASSERT_EQ(form->Data.Codes.size(), 2u);
    EXPECT_EQ(FieldText(form->Data.Codes[1].code), "WALL");
  }
}

TEST_P(OpenSaveTest, Gts7ExportTakesItsExtensionInEitherCaseAndGivesItToANameWithout) {
  StartIn(1);
  HoldJob();
  Save(dir.File("JOB.GT7"), 7);
  EXPECT_EQ(dir.Read("JOB.GT7").substr(0, 12), "JOB     day,") << dir.Read("JOB.GT7");
  Save(dir.File("job"), 5);
  EXPECT_EQ(dir.Read("job.gt7").substr(0, 12), "JOB     day,") << dir.Read("job.gt7");
  EXPECT_FALSE(std::filesystem::exists(dir.File("job")));
}

TEST_P(OpenSaveTest, ASaveOverALinkWritesTheFileItPointsTo) {
  StartIn(1);
  HoldJob();
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/job.vqj", "old");
  std::filesystem::create_symlink("real/job.vqj", dir.File("job.vqj"));
  Save(dir.File("job.vqj"), 9);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("job.vqj")));
  EXPECT_EQ(dir.Read("real/job.vqj").substr(0, 8), "JOB     ");
}

// Shared survey folders: the folder is not the user's to write, some files
// in it are.
TEST_P(OpenSaveTest, InAFolderTheUserMayNotWriteAWritableFileIsSavedAndAReadOnlyOneRefused) {
  StartIn(0);
  HoldJob();
  const std::string folder = dir.File("shared");
  std::filesystem::create_directory(folder);
  dir.Write("shared/open.vqj", "old");
  dir.Write("shared/locked.vqj", "old");
  ASSERT_EQ(chmod((folder + "/open.vqj").c_str(), 0666), 0);
  ASSERT_EQ(chmod((folder + "/locked.vqj").c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();

  Save(folder + "/open.vqj", 9);
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
  EXPECT_EQ(dir.Read("shared/open.vqj").substr(0, 11), "JOB     day");

  Save(folder + "/locked.vqj", 9, true);
  EXPECT_EQ(answers.notices,
            std::vector<std::string>{Gbk("保存 '" + folder + "/locked.vqj' 失败！\n权限不足")});
  EXPECT_EQ(dir.Read("shared/locked.vqj"), "old");
  EXPECT_EQ(form->Data.Records.size(), 8u);
}

TEST_P(OpenSaveTest, SettingsThatCannotBeWrittenAtExitAreToldInTheUsersLanguage) {
  StartIn(0);
  std::filesystem::remove(IniPath());
  std::filesystem::create_directory(IniPath());
  answers.ReadNotice();
  CloseByWindowManager(form->Widget());
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(answers.notices, std::vector<std::string>{Gbk("未能保存设置文件 '" + IniPath() + "'\n这是一个文件夹")});
}

INSTANTIATE_TEST_SUITE_P(Editions, OpenSaveTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
