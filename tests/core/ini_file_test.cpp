/*
 * Exercises TIniFile, which reads and writes INI settings. Section and key names match without
 * case, the first of duplicate keys wins, sections of the same name merge, and values that are not
 * decimal numbers give the caller's default. An object reads its file once and answers later reads
 * from that copy. A write changes only the affected line, keeps every other line with its breaks,
 * and leaves the file alone when no byte would change. A failed write returns false and leaves a
 * message in LastError.
 */
#include "toolkit/core/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

// The sample mixes CRLF and LF breaks, blanks around names and values, a duplicate key in other
// case, an empty value, a line without '=' and a second [form] header, so one sample covers the
// parser's edge cases.
const char kSample[] =
    "; written by hand\r\n"
    "[Form]\r\n"
    "Language = 1 \r\n"
    "Port=/dev/ttyUSB0\r\n"
    "language=9\r\n"
    "\r\n"
    "[ Setting ]\n"
    "AngleUnit=0x10\n"
    "GridScale= 1.05\n"
    "KOption=abc\n"
    "Empty=\n"
    "no equals sign\n"
    "[form]\n"
    "Baudrate=13\n";

TEST(TIniFile, ReadsEntriesWithoutCaseAndFirstEntryWins) {
  test::TempDir dir;
  TIniFile ini(dir.Write("velmora.INI", kSample));
  // 'Language = 1' comes before 'language=9', so 1 is read, with the blanks trimmed.
  EXPECT_EQ(ini.ReadInteger("FORM", "language", 0), 1);
  EXPECT_EQ(ini.ReadString("Form", "Port", "-"), "/dev/ttyUSB0");
  EXPECT_EQ(ini.ReadInteger("Form", "Baudrate", 0), 13);  // a second [form] adds to the first
  EXPECT_EQ(ini.ReadString("Setting", "Empty", "-"), "");
  EXPECT_EQ(ini.ReadString("Setting", "Missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Nowhere", "Port", "-"), "-");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Setting", "GridScale", 0.0), 1.05);
  // Section names keep the spelling of their first header with blanks trimmed, so "[ Setting ]"
  // lists as "Setting".
  EXPECT_EQ(ini.ReadSections(), (Names{"Form", "Setting"}));
  // Keys are listed once each, in file order across both form headers. 'language' folds into
  // 'Language', and the line without '=' is ignored.
  EXPECT_EQ(ini.ReadSection("form"), (Names{"Language", "Port", "Baudrate"}));
  EXPECT_TRUE(ini.SectionExists("SETTING"));
  EXPECT_FALSE(ini.SectionExists("Other"));
}

TEST(TIniFile, TextHeldInMemoryReadsAsTheFileAndIsWrittenThere) {
  test::TempDir dir;
  TIniFile file(dir.Write("velmora.INI", kSample));
  // FromText parses the same text but keeps it only in memory. Writes change that copy and
  // FileName stays empty.
  TIniFile held = TIniFile::FromText(kSample);
  EXPECT_EQ(held.ReadSections(), file.ReadSections());
  EXPECT_EQ(held.ReadSection("form"), file.ReadSection("form"));
  EXPECT_EQ(held.ReadString("Form", "Port", "-"), file.ReadString("Form", "Port", "-"));

  ASSERT_TRUE(held.WriteString("form", "PORT", "COM1"));
  ASSERT_TRUE(held.WriteInteger("Extra", "Key", 5));
  EXPECT_EQ(held.ReadString("Form", "Port", "-"), "COM1");
  EXPECT_EQ(held.ReadInteger("extra", "key", 0), 5);
  EXPECT_EQ(held.ReadString("Form", "Language", "-"), "1");
  EXPECT_EQ(held.FileName(), "");
  EXPECT_EQ(file.ReadString("Form", "Port", "-"), "/dev/ttyUSB0");
  // Only the file made by dir.Write is in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no file was written";
}

TEST(TIniFile, GivesTheDefaultForValuesThatAreNotNumbers) {
  test::TempDir dir;
  TIniFile ini(dir.Write("velmora.INI", kSample));
  EXPECT_EQ(ini.ReadInteger("Setting", "AngleUnit", -1), -1);  // hex is not read
  EXPECT_EQ(ini.ReadInteger("Setting", "KOption", 2), 2);
  // 1.05 is not an integer, so the default is returned rather than a truncated 1.
  EXPECT_EQ(ini.ReadInteger("Setting", "GridScale", 3), 3);
  EXPECT_EQ(ini.ReadFloat("Setting", "KOption", 0.5), 0.5);
  EXPECT_EQ(ini.ReadFloat("Form", "Port", 0.5), 0.5);
}

TEST(TIniFile, AMissingFileReadsAsEmptyAndIsCreatedByAWrite) {
  test::TempDir dir;
  TIniFile ini(dir.File("new.INI"));
  EXPECT_EQ(ini.ReadInteger("Form", "Language", 4), 4);
  EXPECT_TRUE(ini.ReadSections().empty());

  ASSERT_TRUE(ini.WriteInteger("Form", "Language", 1)) << ini.LastError();
  ASSERT_TRUE(ini.WriteFloat("Setting", "GridScale", 1.05)) << ini.LastError();
  // A new file gets CRLF breaks and no blanks around '='. Sections appear in the order they were
  // first written.
  EXPECT_EQ(dir.Read("new.INI"), "[Form]\r\nLanguage=1\r\n[Setting]\r\nGridScale=1.05\r\n");
}

TEST(TIniFile, WriteChangesOneEntryAndKeepsTheRest) {
  test::TempDir dir;
  TIniFile ini(dir.Write("velmora.INI",
                         "; keep me\r\n[Form]\r\nLanguage=1\r\nlanguage=9\r\n\r\n[Setting]\r\nAngleUnit=2\r\n"));
  // The key matches without case, but the line is written with the caller's spelling 'LANGUAGE'
  // and the later 'language=9' stays. A new key goes after the section's last entry, before its
  // blank line. A new section goes at the end of the file.
  ASSERT_TRUE(ini.WriteInteger("form", "LANGUAGE", 0)) << ini.LastError();
  ASSERT_TRUE(ini.WriteString("Form", "Port", "/dev/ttyS0")) << ini.LastError();
  ASSERT_TRUE(ini.WriteString("Extra", "Key", "v")) << ini.LastError();
  EXPECT_EQ(dir.Read("velmora.INI"),
            "; keep me\r\n[Form]\r\nLANGUAGE=0\r\nlanguage=9\r\nPort=/dev/ttyS0\r\n\r\n"
            "[Setting]\r\nAngleUnit=2\r\n[Extra]\r\nKey=v\r\n");
  EXPECT_EQ(ini.ReadInteger("Form", "Language", -1), 0);
}

TEST(TIniFile, WriteStringsStoresAllEntriesAtOnce) {
  test::TempDir dir;
  TIniFile ini(dir.Write("velmora.INI", "[Setting]\nAngleUnit=2\n"));
  // Keys already present are updated in place, and new ones follow in the order given.
  ASSERT_TRUE(ini.WriteStrings("Setting", {{"AngleUnit", "1"}, {"LengthUnit", "2"}, {"KOption", "0"}}));
  EXPECT_EQ(ini.ReadSection("Setting"), (Names{"AngleUnit", "LengthUnit", "KOption"}));
  EXPECT_EQ(ini.ReadInteger("Setting", "AngleUnit", -1), 1);
}

TEST(TIniFile, AWriteThatCannotBeStoredReportsIt) {
  test::TempDir dir;
  TIniFile inMissingFolder(dir.File("missing/velmora.INI"));
  // The folder does not exist, so the write fails and LastError names the path.
  EXPECT_FALSE(inMissingFolder.WriteInteger("Form", "Language", 1));
  EXPECT_NE(inMissingFolder.LastError().find("missing/velmora.INI"), std::string::npos);

  // A folder in the file's place can neither be read nor replaced.
  std::filesystem::create_directory(dir.File("folder.INI"));
  TIniFile folder(dir.File("folder.INI"));
  EXPECT_FALSE(folder.WriteString("Form", "Port", "x"));
  EXPECT_FALSE(folder.LastError().empty());
  // Reading the folder gives the default, as a missing file would.
  EXPECT_EQ(folder.ReadString("Form", "Port", "-"), "-");
}

// Start-up and the settings dialog read several values and store them: one
// object reads the file once and stores each time with everything else kept
// line for line, however long a line is.
TEST(TIniFile, ValuesReadTogetherComeFromOneReadAndAStoreKeepsEveryOtherLine) {
  test::TempDir dir;
  // 8u << 20 makes a line of about eight million bytes. The '=' and "[y]" after the first '='
  // belong to the value.
  const std::string longLine = "Text=" + std::string(8u << 20, 'x') + "=[y]";
  const std::string head = "[Form]\r\nLanguage=1\r\n[Notes]\r\n" + longLine + "\r\n  ; kept  \r\n";
  TIniFile ini(dir.Write("velmora.INI", head + "[Setting]\r\nAngleUnit=0\r\n"));
  ASSERT_EQ(ini.ReadInteger("Form", "Language", -1), 1);
  // The file changes on disk after the first read, but ini answers from what it already read, so
  // Port is not found.
  dir.Write("velmora.INI", head + "[Setting]\r\nAngleUnit=0\r\n[Form]\r\nPort=3\r\n");
  EXPECT_EQ(ini.ReadInteger("Form", "Port", -1), -1) << "read again";
  EXPECT_EQ(ini.ReadString("Notes", "Text", ""), longLine.substr(5));

  // A fresh object reads the new file. Its write to Language changes only the first [Form], and
  // the later [Form] with Port=3 stays where it was.
  TIniFile store(dir.File("velmora.INI"));
  ASSERT_TRUE(store.WriteStrings("Setting", {{"AngleUnit", "2"}, {"GridScale", "1.05"}})) << store.LastError();
  ASSERT_TRUE(store.WriteInteger("Form", "Language", 0)) << store.LastError();
  EXPECT_EQ(dir.Read("velmora.INI"),
            "[Form]\r\nLanguage=0\r\n[Notes]\r\n" + longLine + "\r\n  ; kept  \r\n" +
                "[Setting]\r\nAngleUnit=2\r\nGridScale=1.05\r\n[Form]\r\nPort=3\r\n");
  EXPECT_EQ(store.ReadInteger("Form", "Port", -1), 3);
}

// Start-up stores the language it just read: a store that would leave every
// byte as it was leaves the file alone, however large; one that changes a
// byte, or the file's line breaks, writes it.
TEST(TIniFile, AStoreThatChangesNoByteLeavesTheFileUntouched) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  // Write times are set a day back, so any rewrite shows up, even one made within the same second.
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> entries;
    bool written;
  } cases[] = {
      {"[Form]\r\nLanguage=1\r\nPort=3\r\n", {{"Language", "1"}, {"Port", "3"}}, false},
      {"[Form]\r\nLanguage=1\r\nPort=3\r\n", {{"Language", "1"}, {"Port", "4"}}, true},
      {"[Form]\r\nLanguage = 1\r\n", {{"Language", "1"}}, true},
      {"[Form]\nLanguage=1\n", {{"Language", "1"}}, true},
      {"[Form]\r\nLanguage=1", {{"Language", "1"}}, true},
      {"[Form]\r\nLanguage=1\r\n", {{"language", "1"}}, true},
  };
  // Only the first case changes nothing. The others change a value, drop the blanks around '=',
  // turn LF into CRLF, add a final break, or change the key's spelling, and each of these rewrites
  // the file.
  for (const Case& c : cases) {
    const std::string path = dir.Write("velmora.INI", c.text);
    fs::last_write_time(path, old);
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteStrings("Form", c.entries)) << ini.LastError();
    // Both the write time and the content are compared, because a rewrite with identical bytes
    // would still move the time.
    EXPECT_EQ(fs::last_write_time(path) != old, c.written) << c.text;
    EXPECT_EQ(dir.Read("velmora.INI") != c.text, c.written) << c.text;
  }
}

}  // namespace
}  // namespace velmora
