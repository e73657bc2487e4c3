// What the tests of the two waiting overlays share: a fresh engine over the sample assets with a
// running scene, and a touchable layer under the overlays that counts its clicks.
#pragma once

#include "NetTestEnv.h"

#include "frame/KvTouchDelegate.h"
#include "ui/KvUILayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/AppKit.h"

namespace Korvane {

inline void freshOverlayScene() {
    ensureNetTestEnv();
    KvTest::startApp();
    eng::TestKit::runScene(eng::Scene::create());
}

struct ClickCounter : KvTouchDelegate {
    void onTouchUpInside(eng::Node*, KvTouchEvent*) override { ++clicks; }
    int clicks = 0;
};

// A 100 x 40 layer at (50, 50) in the running scene, just under the overlays' band; taps at (70, 70)
// reach it unless an overlay takes them. The caller clears m_touchDelegate before counter goes.
inline KvUILayer* addCountedButton(ClickCounter& counter) {
    KvUILayer* button = KvUILayer::create();
    button->setContentSize(eng::Size(100, 40));
    button->setPosition(50, 50);
    button->m_touchDelegate = &counter;
    eng::Director::instance()->getRunningScene()->addChild(button, 10000);
    return button;
}

} // namespace Korvane
