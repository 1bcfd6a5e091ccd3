// The road window's save notice for a file whose name is not plain ASCII:
// the path comes in UTF-8, the notice is code page 936.

#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"
#include "tests/support/gbk.h"

namespace velmora {
namespace {

using RoadFileNames = test::RoadWindowTest;

TEST_F(RoadFileNames, SaveNoticeNamesAChineseFileInCodePage936) {
  test::TempDir files;
  EnterRoute();
  AppendOn(3, {"12.5"});
  window->CalculateButtonClick();
  OnTab(3);
  const std::string path = files.File("道路.csv");
  dialogs.fileAnswers.push_back({true, path, 1});
  window->SaveButtonClick();
  ASSERT_FALSE(dialogs.Notices().empty());
  EXPECT_EQ(dialogs.Notices().back(), "savebtn" + test::Gbk(path) + "Success");
}

}  // namespace
}  // namespace velmora
