// The entry of every test program above the engine: Google Test with the clean start of each test, so
// that the programs pass in any order and repeated (--gtest_shuffle, --gtest_repeat).
#include "support/CleanState.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KvTest::CleanState());
    return RUN_ALL_TESTS();
}
