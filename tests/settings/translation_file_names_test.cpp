// The translation table's failure notices when the program lies in a folder
// whose name is not plain ASCII: the path comes in UTF-8, the notice is code
// page 936.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/translation_table.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/program_path.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;

TEST(LanguageFileNames, NoticeNamesAChineseProgramFolderInCodePage936) {
  struct Case { const char* name; const char* content; };
  const Case cases[] = {{"missing", nullptr}, {"empty", ""}, {"no language", "KEY\nk\ta\n"}};
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string folder = dir.File("测量程序");
    std::filesystem::create_directory(folder);
    if (c.content) dir.Write("测量程序/Language.cfg", c.content);
    const std::string previous = ProgramPath();
    SetProgramPath(folder + "/velmora");
    ScriptedDialogs shown;
    EXPECT_EQ(CreateLanguageTable(), nullptr) << c.name;
    SetProgramPath(previous);
    ASSERT_EQ(shown.Notices().size(), 1u) << c.name;
    EXPECT_THAT(shown.Notices()[0], HasSubstr("'" + test::Gbk(folder + "/Language.cfg") + "'")) << c.name;
  }
}

}  // namespace
}  // namespace velmora
