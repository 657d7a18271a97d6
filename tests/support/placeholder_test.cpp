/*
 * Passes whenever the test program builds and starts; checks nothing else.
 */
#include <gtest/gtest.h>
TEST(Support, Builds) { SUCCEED(); }
