// Opening and saving as a user does it, in both editions: the real file
// dialog answered with keys, the real question and notice boxes, real files
// on disk, and an unprivileged user where permissions matter.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/user_answers.h"
#include "tests/support/byte_builder.h"
#include "tests/support/gbk.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/utf16.h"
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
// A 56-byte-record shot (type 2, angles only).
std::string Shot56(const char* name) {
  return ByteBuilder().U8(2).Text(name, 9).Zeros(10).F32(1.25f).I32(324000).I32(162000).Zeros(24).Str();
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

  // The first name the window shows: the job's name in the record view, else
  // the first row's name or code in the grid.
  std::string FirstNameShown() {
    if (form->Data.DataMode == dmRecords) return form->recordView.Count() ? form->recordView.Line(0).substr(8) : "";
    return Cell(1, 1);
  }
  // The names of the known points in the grid, in order.
  std::vector<std::string> PointNames() const {
    std::vector<std::string> names;
    for (std::size_t row = 1; row <= form->Data.Coords.size(); ++row) names.push_back(Cell(1, static_cast<int>(row)));
    return names;
  }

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
      // Its first 48 bytes read as a whole 48-byte record, the 2 after them
      // as one of type 0 cut short.
      {"a 56-byte record cut short", "\x01" + Shot56("P9").substr(0, 50)},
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

// Text files in each encoding the program reads, each opened, saved and
// opened again: the names show as written, and the save writes code page
// 936. The code page 936 names (桩 D7 AE, 路 C2 B7, 模 C4 A3) are valid UTF-8
// too; the UTF-16 job is longer than the pieces a job text is read in.
TEST_P(OpenSaveTest, TextInEachEncodingShowsItsNamesAndSavesAsCodePage936) {
  StartIn(0);
  const std::string cass = "桩1,路,1.0000,2.0000,3.0000\r\n";
  const std::string job = "JOB     路\r\nINST    模\r\nSTA     桩1,1.5000,路\r\nXYZ     1.0000,2.0000,3.0000\r\n";
  const std::string utf8Points = "测点1,编码,1.0000,2.0000,3.0000\r\n";
  const std::string degrees = "P°,A,1.0000,2.0000,3.0000\r\n";
  std::string longJob = "JOB     测量\r\nINST    仪器\r\n";
  for (int i = 0; i < 6000; ++i)
    longJob += "SC      上" + std::to_string(i) + ",0.0000,路\r\nENZ     1.0000,2.0000,3.0000\r\n";
  const struct {
    const char* what;
    const char* name;
    std::string bytes;
    int saveType;
    std::string shown;  // code page 936
    std::string saved;
  } cases[] = {
      {"code page 936 points", "cass.dat", Gbk(cass), 1, Gbk("桩1"), Gbk(cass)},
      {"code page 936 GTS-7 points", "gts7.txt", Gbk("模2,1.0000,2.0000,3.0000,路\r\n"), 5, Gbk("模2"),
       Gbk("模2,1.0000,2.0000,3.0000,路\r\n")},
      {"code page 936 codes", "codes.txt", Gbk("路\r\n模\r\n桩\r\n"), 1, Gbk("路"), Gbk("路\r\n模\r\n桩\r\n")},
      {"code page 936 job", "job.vqj", Gbk(job), 9, Gbk("路"), Gbk(job)},
      {"UTF-8 without a mark", "utf8.csv", utf8Points, 1, Gbk("测点1"), Gbk(utf8Points)},
      {"UTF-8 of two-byte characters with its mark", "mark.txt", "\xEF\xBB\xBF" + degrees, 1, Gbk("P°"),
       Gbk(degrees)},
      {"UTF-16 little endian", "le.dat", Utf16(utf8Points, false), 1, Gbk("测点1"), Gbk(utf8Points)},
      {"UTF-16 big endian", "be.txt", Utf16(utf8Points, true), 1, Gbk("测点1"), Gbk(utf8Points)},
      {"UTF-16 job", "long.vqj", Utf16(longJob, false), 9, Gbk("测量"), Gbk(longJob)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(dir.Write(c.name, c.bytes));
    EXPECT_EQ(FirstNameShown(), c.shown);
    const std::string saved = std::string("saved-") + c.name;
    Save(dir.File(saved), c.saveType);
    EXPECT_TRUE(dir.Read(saved) == c.saved) << dir.Read(saved).substr(0, 200);
    Open(dir.File(saved));
    EXPECT_EQ(FirstNameShown(), c.shown);
  }
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
}

// Text saved as UTF-16 without its mark cannot be told from other text by
// its bytes; it is refused as a text the program does not read.
TEST_P(OpenSaveTest, UnicodeTextWithoutItsMarkIsRefusedAsTheWrongFormat) {
  StartIn(1);
  Open(dir.Write("codes.txt", "TREE\r\nWALL\r\n"));
  ASSERT_EQ(form->Data.Codes.size(), 2u);
  const std::pair<const char*, std::string> files[] = {
      {"points.dat", Utf16("测点1,编码,1,2,3\r\n", false, false)},
      {"points.txt", Utf16("P1,TREE,1,2,3\r\n", true, false)},
      {"codes.txt", Utf16("TREE\r\nWALL\r\n", false, false)},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    Open(dir.Write(name, bytes), true);
    EXPECT_EQ(answers.notices, std::vector<std::string>{UiText(TextKey::wrong_format)});
    answers.notices.clear();
    EXPECT_EQ(form->Data.DataMode, dmCodes);
    ASSERT_EQ(form->Data.Codes.size(), 2u);
    EXPECT_EQ(Cell(1, 2), "WALL");
  }
}

// Labels as CAD programs write the characters their code page lacks.
TEST_P(OpenSaveTest, ADrawingsEscapedLabelsNameItsPoints) {
  StartIn(0);
  const std::string drawing =
      "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
      "0\r\nTEXT\r\n8\r\nPNTNO\r\n10\r\n1\r\n20\r\n3\r\n1\r\n\\U+6D4B\\U+70b92\r\n"
      "0\r\nTEXT\r\n8\r\nPNTDESC\r\n10\r\n1\r\n20\r\n1\r\n1\r\nA\\U+0E01\r\n"
      "0\r\nPOINT\r\n8\r\n0\r\n10\r\n1\r\n20\r\n2\r\n30\r\n3\r\n"
      "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  const bool readsDrawings = edition.records->formats.refusedFormats.empty();
  Open(dir.Write("labels.dxf", drawing), !readsDrawings);
  if (!readsDrawings) {
    EXPECT_EQ(answers.notices, std::vector<std::string>{UiText(TextKey::wrong_format)});
    return;
  }
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
  ASSERT_EQ(form->Data.Coords.size(), 1u);
  EXPECT_EQ(Cell(1, 1), Gbk("测点2"));
  EXPECT_EQ(Cell(5, 1), "A_");
}

TEST_P(OpenSaveTest, ANameAsLongAsTheFileSystemTakesIsSavedNewAndOverAnOldFile) {
  StartIn(1);
  HoldJob();
  const std::string name = std::string(251, 'j') + ".vqj";
  Save(dir.File(name), 9);
  EXPECT_EQ(dir.Read(name).substr(0, 11), "JOB     day");
  dir.Write(name, "old");
  Save(dir.File(name), 9);
  EXPECT_EQ(dir.Read(name).substr(0, 11), "JOB     day");
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.push_back(entry.path().filename());
  EXPECT_EQ(std::count(files.begin(), files.end(), name), 1);
  EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("."); }), 0)
      << "a temporary file was left behind";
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

// A name typed with a dot in it has an extension as far as the dialog goes;
// the GTS-7 type still gives it its own, and asks before it replaces a file
// of that name.
TEST_P(OpenSaveTest, Gts7ExportGivesItsExtensionToANameWithADot) {
  StartIn(1);
  HoldJob();
  for (const char* name : {"K1.5", "job.GT7.bak"}) {
    SCOPED_TRACE(name);
    Save(dir.File(name), 6);
    EXPECT_EQ(dir.Read(std::string(name) + ".gt7").substr(0, 12), "JOB     day,");
    EXPECT_FALSE(std::filesystem::exists(dir.File(name)));
  }
  dir.Write("K1.5.gt7", "old");
  answers.ChooseFile(dir.File("K1.5"), 6);
  answers.Answer(false);
  form->SaveButtonClick();
  EXPECT_TRUE(answers.AllGiven());
  EXPECT_EQ(dir.Read("K1.5.gt7"), "old");
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
}

// Names that only double quotes keep whole (a blank, a comma, a double
// quote), through the program's own point and comma saves and back.
TEST_P(OpenSaveTest, NamesWithBlanksReadBackFromTheProgramsOwnSaves) {
  StartIn(1);
  const std::string cass = "\"A B\",\"C,D\",1.0000,2.0000,3.0000\r\n\"E\"\"F\",G,4.0000,5.0000,6.0000\r\n";
  const std::vector<std::string> names = {"A B", "E\"F"};
  Open(dir.Write("quoted.dat", cass));
  ASSERT_EQ(PointNames(), names);
  const struct {
    const char* name;
    int type;
    std::string saved;
  } pointSaves[] = {
      {"cass.dat", 1, cass},
      {"cass.csv", 4, cass},
      {"gts7.txt", 5, "\"A B\",1.0000,2.0000,3.0000,\"C,D\"\r\n\"E\"\"F\",4.0000,5.0000,6.0000,G\r\n"},
  };
  for (const auto& save : pointSaves) {
    SCOPED_TRACE(save.name);
    Save(dir.File(save.name), save.type);
    EXPECT_EQ(dir.Read(save.name), save.saved);
    Open(dir.File(save.name));
    EXPECT_EQ(PointNames(), names);
    EXPECT_EQ(Cell(5, 1), "C,D");
  }

  Open(dir.Write("job.vqj", "JOB     J\r\nINST    I\r\nSC      A B,0.0000,C D\r\nENZ     1.0000,2.0000,3.0000\r\n"));
  ASSERT_EQ(form->Data.Records.size(), 1u);
  Save(dir.File("job.csv"), 1);
  EXPECT_EQ(dir.Read("job.csv"), "SC,\"A B\",0.0000,\"C D\",,,,1.0000,2.0000,3.0000\r\n");
  Save(dir.File("job.dat"), 3);
  Open(dir.File("job.dat"));
  EXPECT_EQ(PointNames(), std::vector<std::string>{"A B"});
  EXPECT_EQ(answers.notices, std::vector<std::string>{});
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
