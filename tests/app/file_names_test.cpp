// Files whose names are not plain ASCII, as the file dialogs hand them over:
// paths in UTF-8, while the window's texts are code page 936.

#include "records/record_model.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/byte_builder.h"
#include "tests/support/gbk.h"

namespace velmora::test {
namespace {

using FileNamesTest = EditionWindowTest;

TEST_P(FileNamesTest, AJobOpenedFromAChineseFileNameIsNamedAfterIt) {
  Start();
  ByteBuilder job;  // a 136-byte-record job: its header and one point
  job.Zeros(48).U8(5).Zeros(15).Text("S1", 10).Zeros(22).F32(1.5f).Zeros(4).F64(1).F64(2).F64(3).Zeros(56);
  dialogs.fileAnswers.push_back({true, dir.Write("测量1.jbf", job.Str()), 1});
  form->OpenButtonClick();

  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(form->Data.JobName, Gbk("测量1"));
  ASSERT_GT(form->recordView.Count(), 0u);
  EXPECT_EQ(form->recordView.Line(0), "JOB     " + Gbk("测量1"));
}

TEST_P(FileNamesTest, ASaveFailureNamesTheChinesePath) {
  Start();
  ASSERT_TRUE(form->TryLoadRecordText({"JOB     J1", "INST    I1", "STA     S1,1.5,C", "XYZ     1,2,3"}));
  form->Data.DataMode = dmRecords;
  form->SetUpDataView();
  form->FillDataView();
  const std::string path = dir.File("缺少的文件夹/测量.vqj");
  dialogs.fileAnswers.push_back({true, path, 9});
  form->SaveButtonClick();

  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_NE(Notices()[0].find("'" + Gbk(path) + "'"), std::string::npos) << Notices()[0];
}

INSTANTIATE_TEST_SUITE_P(Editions, FileNamesTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
