// The heads-up menu base: back button, menu button and the touch that closes the menu.
#include "ui/KvMenuLayer.h"

#include "frame/KvSeamRegistry.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Keyed like the other seams, so a missing entry logs once.
KvSeamRegistry<int, void()>& backToHub() {
    // Created at the first call and never deleted, so the entry can be installed before any layer
    // exists and lasts until the program ends.
    static auto* s_back = new KvSeamRegistry<int, void()>("KvMenuLayer back to the hub");
    return *s_back;
}

} // namespace

KvMenuLayer* KvMenuLayer::instance() {
    auto* layer = new KvMenuLayer();
    return eng::finishCreate(layer, layer->init());
}

void KvMenuLayer::setBackToHub(std::function<void()> back) {
    backToHub().install(0, std::move(back));
}

bool KvMenuLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    m_backButton =
        KvButton::buttonWithImages("com_back.png", "com_back.png", "com_back.png", "com_click.wav");
    // The layer works without a back button, but not without the menu button below, which
    // touchesBegan uses unchecked.
    if (m_backButton) {
        m_backButton->m_scaleOnPress = true;
        m_backButton->setAnchorPoint(eng::Point(1, 1));
        m_backButton->setPosition(eng::Point(win.width - 5, win.height - 5));
        m_backButton->m_delegate = this;
        addChild(m_backButton);
    } else {
        eng::logWarning("KvMenuLayer", "no picture com_back.png");
    }
    m_menuButton = KvMenuButton::create();
    if (!m_menuButton) return false;
    m_menuButton->setAnchorPoint(eng::Point(1, 0));
    // The menu node is as large as the window, so its bottom-right corner placed here puts its
    // origin at (0, 0) and its own coordinates match the layer's.
    m_menuButton->setPosition(eng::Point(win.width, 0));
    m_menuButton->m_delegate = this;
    addChild(m_menuButton, 1);
    setTouchEnabled(true);
    return true;
}

// The menu checks each touch before the base class handles the set.
void KvMenuLayer::touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    for (eng::Touch* touch : touches)
        m_menuButton->checkTouchAndClose(touch);
    eng::Layer::touchesBegan(touches, event);
}

// Reacts to the back button only. A subclass that overrides this has to pass its clicks on here to
// keep the way back.
void KvMenuLayer::onButtonClick(KvButton* button) {
    if (!button || button != m_backButton) return;
    pressBack();
}

// Static and free of layer state, so it works with no layer alive; it calls whatever setBackToHub
// put under the same key 0.
void KvMenuLayer::pressBack() {
    backToHub().call(0);
}

} // namespace Korvane
