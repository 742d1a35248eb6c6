/*
 * Starts Google Test, installs the per-test environment, then runs every case.
 */
#include <gtest/gtest.h>

#include "support/test_env.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zelk::test::install_test_environment();
  return RUN_ALL_TESTS();
}
