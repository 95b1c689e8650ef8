#include <gtest/gtest.h>
// Replaced as the model modules arrive.
TEST(Framework, Builds) { SUCCEED(); }
