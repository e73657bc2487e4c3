#include "support/CleanState.h"

#include "support/AppWiring.h"

#include "engine/TestKit.h"

namespace KvTest {

void CleanState::OnTestStart(const ::testing::TestInfo&) {
    eng::TestKit::reset();
    installAppWiring();
}

} // namespace KvTest
