/*
 * Runs every test with the toolkit application alive throughout.
 */
#include <gtest/gtest.h>

#include "toolkit/ui/application.h"

int main(int argc, char** argv) {
  velmora::TApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
