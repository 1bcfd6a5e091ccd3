#include "records/open_paths.h"

#include <gtest/gtest.h>

#include "tests/support/gbk.h"

namespace velmora {
namespace {

struct PathCase {
  const char* path;
  const char* extension;
  const char* jobName;
};

TEST(OpenPaths, TakeExtensionAndJobNameFromTheFileNameOnly) {
  const PathCase cases[] = {
      {"x.mea", ".mea", "x"},
      {"D:\\survey.old\\job1.mea", ".mea", "job1"},
      {"/home/u/road.phi/points", "", "points"},
      {"/data/road.v2/list.csv", ".csv", "list"},
      {"JOB1.MEA", ".MEA", "JOB1"},
      {"job1.meas", ".meas", "job1"},
      {"a.b.c", ".c", "a.b"},
      {"job1", "", "job1"},
      {"/folder/", "", "NONAME"},
      {"/folder/.mea", ".mea", "NONAME"},
      {"", "", "NONAME"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(FileNameExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(JobNameFromPath(c.path), c.jobName) << c.path;
  }
}

// Paths come in the system's encoding (UTF-8); the job name is data, in code
// page 936, and a character that code page 936 cannot hold becomes "_".
TEST(OpenPaths, JobNameIsTheFileNameInCodePage936) {
  const std::pair<const char*, std::string> cases[] = {
      {"/home/u/测量1.jbf", test::Gbk("测量1")},
      {"/home/数据.v2/站点.mea", test::Gbk("站点")},
      {"/home/u/Café€1.mea", test::Gbk("Café") + "_1"},
  };
  for (const auto& [path, jobName] : cases) EXPECT_EQ(JobNameFromPath(path), jobName) << path;
}

}  // namespace
}  // namespace velmora
