/*
 * Checks that the INI path takes the place of the program name's last extension, and that
 * ProgramFolder and IniPath follow whatever SetProgramPath gave.
 */
#include "toolkit/core/program_path.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(IniPathFor, PutsIniInPlaceOfTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b/velmora", "/a/b/velmora.INI"},
      {"/a/b/prog.exe", "/a/b/prog.INI"},
      {"/a.b/prog", "/a.b/prog.INI"},
      {"/a/b/prog.tar.gz", "/a/b/prog.tar.INI"},
      {"prog", "prog.INI"},
  };
  // Only a dot after the last slash counts, and only the last one: "/a.b/prog" gains ".INI", while
  // "prog.tar.gz" keeps ".tar".
  for (const auto& [program, ini] : cases) EXPECT_EQ(IniPathFor(program), ini) << program;
}

TEST(ProgramPath, IsTheRunningProgramUnlessSet) {
  const std::string running = ProgramPath();
  EXPECT_NE(running.find("core_program_path_test"), std::string::npos) << running;

  SetProgramPath("/opt/survey/velmora-transfer");
  EXPECT_EQ(ProgramFolder(), "/opt/survey/");
  EXPECT_EQ(IniPath(), "/opt/survey/velmora-transfer.INI");
  // Puts the running path back so that later tests in this process find it.
  SetProgramPath(running);
}

}  // namespace
}  // namespace velmora
