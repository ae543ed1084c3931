#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Death tests fork in the test's own temporary folder, so the files the
  // child wrote before it ended ("boogie") can be read by the test.
  GTEST_FLAG_SET(death_test_style, "fast");
  return RUN_ALL_TESTS();
}
