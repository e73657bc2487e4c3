#include "support/CleanState.h"

#include "support/AppWiring.h"

#include "engine/AutoreleasePool.h"
#include "engine/TestKit.h"

namespace KvTest {

void CleanState::OnTestStart(const ::testing::TestInfo&) {
    eng::TestKit::reset();
    installAppWiring();
}

void CleanState::OnTestEnd(const ::testing::TestInfo&) {
    // What a tear-down autoreleased (a model reading its sheets again for a window's destructor) goes
    // with its test; after the last test nothing else would drain it before the leak check.
    eng::AutoreleasePool::instance().drain();
}

} // namespace KvTest
