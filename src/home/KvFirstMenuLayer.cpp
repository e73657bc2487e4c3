#include "home/KvFirstMenuLayer.h"

#include "frame/KvString.h"
#include "model/Errand.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

namespace {
const char* const kBottomNames[] = {"bag", "tactics", "trader", "settings"};
const char* const kRoundNames[] = {"mail", "union", "rankings", "friends"};
const char* const kTopNames[] = {
    "events",         "gold exchange", "contest toolbar", "union gift",      "task",
    "daily activity", "consorts",      "event rewards 1", "event rewards 2", "event rewards 10"};
constexpr float kButtonGap = 44;
} // namespace

KvFirstMenuLayer* KvFirstMenuLayer::create() {
    KvFirstMenuLayer* layer = new KvFirstMenuLayer();
    return eng::finishCreate(layer, layer->init());
}

KvButton* KvFirstMenuLayer::makeButton(const char* format, int index) {
    std::string name = KvString::format(format, index)->getCString();
    KvButton* button = KvButton::buttonWithImages(name.c_str(), name.c_str(), name.c_str(), "com_click.wav");
    if (!button) return nullptr;
    button->m_delegate = this;
    addChild(button);
    return button;
}

bool KvFirstMenuLayer::init() {
    if (!KvUILayer::init()) return false;
    // The menu covers the window; only its buttons take touches, the town below gets the rest.
    setIsTouchEnable(false);
    eng::Size win = getContentSize();
    for (int i = 0; i < kDrawerButtons; ++i) {
        m_bottom[i] = makeButton("first_a3_%d.png", i);
        if (m_bottom[i]) m_bottom[i]->setPosition(eng::Point(win.width - 30 - kButtonGap * (i + 1), 22));
        m_right[i] = makeButton("first_a2_%d.png", i);
        if (m_right[i]) m_right[i]->setPosition(eng::Point(win.width - 22, 66 + kButtonGap * i));
    }
    // The round cluster sits at the left edge above the town's first entrances, not over them.
    const eng::Point roundPlaces[kRoundButtons] = {{22, 42.5f}, {44, 64.5f}, {66, 42.5f}, {44, 20.5f}};
    const eng::Point roundCluster(0, 120);
    for (int i = 0; i < kRoundButtons; ++i) {
        m_round[i] = makeButton("first_a4_%d.png", i);
        if (m_round[i]) m_round[i]->setPosition(roundCluster + roundPlaces[i]);
    }
    for (int i = 0; i < kTopIcons; ++i) {
        m_top[i] = makeButton("first_a1_%d.png", i);
        if (m_top[i]) m_top[i]->setPosition(eng::Point(120 + 34 * (i % 5), win.height - 22 - 34 * (i / 5)));
    }
    m_officer = KvButton::buttonWithImages("friend_quality.png", "friend_quality.png", "friend_quality.png",
                                           "com_click.wav");
    if (m_officer) {
        m_officer->m_delegate = this;
        m_officer->setPosition(eng::Point(win.width - 60, win.height - 22));
        addChild(m_officer);
    }
    Errand* errand = Errand::instance();
    errand->registerGuideData(205023, 0, m_right[2]);
    errand->registerGuideData(111001, 0, m_right[1]);
    errand->registerGuideData(113001, 0, m_right[0]);
    errand->registerGuideData(110001, 0, m_right[3]);
    errand->registerGuideData(122001, 0, m_officer);
    return true;
}

void KvFirstMenuLayer::request(const std::string& what) {
    m_lastRequest = what;
    eng::logWarning("KvFirstMenuLayer", "main menu: %s has no screen yet", what.c_str());
}

void KvFirstMenuLayer::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int i = 0; i < kDrawerButtons; ++i) {
        if (button == m_bottom[i]) return request(kBottomNames[i]);
    }
    if (button == m_right[0]) return createGeneralPanel(0);
    if (button == m_right[1]) return createEquipPanel(0);
    if (button == m_right[2]) return createLegionPanel(0);
    if (button == m_right[3]) return request("skills");
    for (int i = 0; i < kRoundButtons; ++i) {
        if (button == m_round[i]) return request(kRoundNames[i]);
    }
    if (button == m_top[4]) {
        m_lastRequest = "task";
        Errand::instance()->openTaskPanel(true);
        return;
    }
    for (int i = 0; i < kTopIcons; ++i) {
        if (button == m_top[i]) return request(kTopNames[i]);
    }
    if (button == m_officer) return request("officer");
}

void KvFirstMenuLayer::createGeneralPanel(int page) {
    request(KvString::format("generals %d", page)->getCString());
}

void KvFirstMenuLayer::createEquipPanel(int page) {
    request(KvString::format("equipment %d", page)->getCString());
}

void KvFirstMenuLayer::createLegionPanel(int page) {
    request(KvString::format("legion %d", page)->getCString());
}

void KvFirstMenuLayer::addCountry(std::vector<CountryInfo> countries) {
    request(KvString::format("country joining %d", static_cast<int>(countries.size()))->getCString());
}

void KvFirstMenuLayer::dealActiveBtn() {}

void KvFirstMenuLayer::resetBottuon() {}

} // namespace Korvane
