#include "records/open_paths.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
