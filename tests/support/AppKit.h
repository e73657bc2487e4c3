// The app as start-up leaves it, in one call for any test: a clean engine with its stepped test clock
// (eng::TestKit), the packaged sample assets over the test's own writable folder, and the seams that
// start-up installs for the layers the program links. Screens' fixtures add their scene on top.
#pragma once

#include "support/AppWiring.h"
#include "support/SampleAssets.h"

#include "engine/TestKit.h"

namespace KvTest {

inline void startApp() {
    eng::TestKit::reset();
    useSampleAssets(eng::TestKit::writableFolder());
    installAppWiring();
}

} // namespace KvTest
