// The Save command over files that the user may not change, answered by the
// save dialog and the overwrite question as the user answers them.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/unprivileged_user.h"

namespace velmora::test {
namespace {

using SaveRefusalsTest = EditionWindowTest;

TEST_P(SaveRefusalsTest, AReadOnlyFileIsRefusedWithTheSaveFailureNotice) {
  Start();
  ASSERT_TRUE(form->TryLoadRecordText({"JOB     J1", "INST    I1", "STA     S1,1.5,C", "XYZ     1,2,3"}));
  form->Data.DataMode = dmRecords;
  form->SetUpDataView();
  form->FillDataView();

  UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();
  TempDir folder;
  const std::string path = folder.Write("old.dat", "old");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  dialogs.fileAnswers.push_back({true, path, 9});
  dialogs.askAnswers = {AnswerConfirm};
  form->SaveButtonClick();

  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_NE(Notices()[0].find("'" + path + "'"), std::string::npos) << Notices()[0];
  EXPECT_NE(Notices()[0].find(std::strerror(EACCES)), std::string::npos) << Notices()[0];
  EXPECT_EQ(folder.Read("old.dat"), "old");
  EXPECT_EQ(form->Data.Records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Editions, SaveRefusalsTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
