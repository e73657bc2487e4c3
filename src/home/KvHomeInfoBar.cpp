// The home city's numbers strip.
#include "home/KvHomeInfoBar.h"

#include "frame/KvDataHelper.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cstdio>
#include <string>

namespace Korvane {

namespace {

constexpr int kProsperityBit = 64;

} // namespace

KvHomeInfoBar* KvHomeInfoBar::create() {
    auto* bar = new KvHomeInfoBar();
    return eng::finishCreate(bar, bar->init());
}

// Both models keep a plain pointer to this strip from init on, so it has to be taken out of them
// here or the next change would call a deleted object.
KvHomeInfoBar::~KvHomeInfoBar() {
    ResourceListModel::instance()->listeners.removeAll(this);
    UserData::instance()->destroy(this);
}

bool KvHomeInfoBar::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 1));
    if (KvSprite* ground = KvSprite::spriteWithFrameName("home_head_bg.png")) {
        ground->setAnchorPoint(eng::Point(0, 0));
        setContentSize(ground->getContentSize());
        addChild(ground);
    } else {
        setContentSize(eng::Size(480, 20));
    }
    // Makes an empty label with its left edge at x; setResource and setParm fill in the text.
    auto label = [this](float x) {
        eng::LabelTTF* l = eng::LabelTTF::create("", "Arial", 11);
        l->setColor(eng::Color3B::WHITE);
        l->setAnchorPoint(eng::Point(0, 0));
        l->setPosition(eng::Point(x, 3));
        addChild(l, 1);
        return l;
    };
    m_coin = label(87);
    m_money = label(178);
    m_boom = label(285);
    m_people = label(382);
    // The strip registers only once the four labels exist, because a notice leads straight to
    // setResource or setParm, which use them without a null check. The two direct calls below show
    // the current values without waiting for a change.
    ResourceListModel::instance()->listeners.push_back(this);
    UserData::instance()->setDataDelegate(this, kProsperityBit);
    setResource();
    setParm();
    return true;
}

void KvHomeInfoBar::setResource() {
    ResourceListModel* depot = ResourceListModel::instance();
    m_coin->setString(KvDataHelper::formatNumber(depot->getCoin()));
    m_money->setString(KvDataHelper::formatNumber(depot->getMoney()));
}

// People are shown as used/capacity, for example 120/200. Two 32-bit numbers, the slash and the
// end mark need at most 24 of the 32 bytes.
void KvHomeInfoBar::setParm() {
    UserData* user = UserData::instance();
    m_boom->setString(std::to_string(user->getBoom()));
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", user->getUseCivy(), user->getCivy());
    m_people->setString(text);
}

// The code is ignored: coin and money are both read again whichever entry changed.
void KvHomeInfoBar::onResourceListSel(unsigned char code) {
    (void)code;
    setResource();
}

void KvHomeInfoBar::onUserDataSel() {
    setParm();
}

} // namespace Korvane
