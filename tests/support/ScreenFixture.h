// The one line a test of any screen starts from: derive from KvTest::ScreenFixture. It gives the
// widget fixture's clean engine (stepped test clock, fixed text metric, a running scene, frames made
// from code), the packaged sample assets over the test's own writable folder, and the seams that
// start-up installs for the layers the program links.
#pragma once

#include "support/AppWiring.h"
#include "support/SampleAssets.h"
#include "ui/UiFixture.h"

#include "frame/KvNodeHelper.h"

namespace KvTest {

class ScreenFixture : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useSampleAssets(eng::TestKit::writableFolder());
        installAppWiring();
    }

    // A tap at the centre of node as the player sees it, then one frame.
    static void tapOn(eng::Node* node) {
        eng::TestKit::tap(Korvane::KvNodeHelper::getCenterPositionInScreen(node));
        eng::TestKit::step();
    }
};

} // namespace KvTest
