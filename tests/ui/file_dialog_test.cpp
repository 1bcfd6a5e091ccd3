// The platform's filter text and the file dialogs' round trip through the
// installed user dialogs.

#include <gtest/gtest.h>

#include "tests/support/scripted_dialogs.h"
#include "toolkit/ui/file_dialogs.h"
#include "toolkit/ui/file_filter.h"

namespace velmora {
namespace {

// ParseFileFilter reads description|patterns pairs and splits the patterns on ';'. A trailing bar
// adds no entry, and a description with no pattern part after it is dropped: "Jobs|*.mea|All"
// yields only Jobs.
TEST(FileFilter, ParsesPairsAndToleratesATrailingBar) {
  struct Case {
    const char* name;
    std::string filter;
    std::vector<std::string> descriptions;
    std::vector<std::vector<std::string>> patterns;
  };
  const Case cases[] = {
      {"empty", "", {}, {}},
      {"one pair", "Text|*.txt", {"Text"}, {{"*.txt"}}},
      {"trailing bar", "Text|*.txt|", {"Text"}, {{"*.txt"}}},
      {"two pairs", "Jobs|*.mea;*.job|All|*.*", {"Jobs", "All"}, {{"*.mea", "*.job"}, {"*.*"}}},
      {"description without patterns", "Jobs|*.mea|All", {"Jobs"}, {{"*.mea"}}},
  };
  // The size is asserted first, so indexing the expected vectors below stays in range.
  for (const Case& c : cases) {
    std::vector<FileFilterEntry> entries = ParseFileFilter(c.filter);
    ASSERT_EQ(entries.size(), c.descriptions.size()) << c.name;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].description, c.descriptions[i]) << c.name;
      EXPECT_EQ(entries[i].patterns, c.patterns[i]) << c.name;
    }
  }
}

TEST(FileFilter, EntriesListEveryFileAndTheirPatternsMatchEitherCase) {
  std::vector<FileFilterEntry> entries = ParseFileFilter("Jobs|*.mea;*.JOB|All|*.*|");
  // Each description is given to Qt with "(*)", so the platform dialog lists every file. The
  // filtering by pattern is left to FileTypeListing.
  EXPECT_EQ(QtNameFilters(entries), QStringList({"Jobs (*)", "All (*)"}));

  FileTypeListing listing(entries, nullptr);
  struct Case {
    int entry;
    const char* name;
    bool listed;
  };
  // Entry 1 is Jobs and entry 2 is All; entry 0 lists "anything". Matching ignores case, since
  // "JOB1.MEA" and "a.Job" pass. A pattern must match the whole name, since "job1.meas" fails.
  const Case cases[] = {
      {1, "JOB1.MEA", true}, {1, "job1.mea", true}, {1, "a.Job", true},
      {1, "job1.meas", false}, {1, "mea", false}, {2, "x.csv", true},
      {0, "anything", true},
  };
  for (const Case& c : cases) {
    listing.SelectEntry(c.entry);
    EXPECT_EQ(listing.Matches(c.name), c.listed) << c.entry << " " << c.name;
  }
}

// ScriptedDialogs records each dialog shown and answers from fileAnswers in order. Here the answer
// accepts "/tmp/new.dxf" with filter 2.
TEST(FileDialogs, ExecutePassesThePropertiesAndTakesTheChoice) {
  ScriptedDialogs dialogs;
  TSaveDialog save;
  save.Filter = "Points|*.txt|DXF|*.dxf";
  save.FilterIndex = 2;
  save.DefaultExt = "txt";
  save.FileName = "old.txt";
  dialogs.fileAnswers.push_back({true, "/tmp/new.dxf", 2});
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/new.dxf");
  EXPECT_EQ(save.FilterIndex, 2);
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  // The filter, its index and the default extension reach the dialog unchanged.
  EXPECT_EQ(dialogs.fileDialogs[0].filter, "Points|*.txt|DXF|*.dxf");
  EXPECT_EQ(dialogs.fileDialogs[0].filterIndex, 2);
  EXPECT_EQ(dialogs.fileDialogs[0].defaultExt, "txt");
  EXPECT_EQ(dialogs.shown[0].kind, "save");

  TOpenDialog open;
  // No file answer is left for the open dialog, so it ends without a choice and Execute returns
  // false.
  open.FileName = "kept";
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "kept") << "a cancelled dialog changes nothing";
  EXPECT_EQ(dialogs.shown[1].kind, "open");
}

}  // namespace
}  // namespace velmora
