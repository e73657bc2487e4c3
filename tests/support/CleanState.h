// Puts every test of a program on the same ground before it starts, in one place for every program:
// a clean engine (which also runs each singleton's own reset, registered when the singleton was made)
// and the app's seams installed again. Whatever a test leaves behind stops with it.
#pragma once

#include <gtest/gtest.h>

namespace KvTest {

class CleanState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

} // namespace KvTest
