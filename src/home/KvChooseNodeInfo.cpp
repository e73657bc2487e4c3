// A role row.
#include "home/KvChooseNodeInfo.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace Korvane {

namespace {
// Builds one role row's child nodes once and later refills them in place, so that a row can be
// handed on to another role. The sprite sheets are cached before the first picture is looked up,
// and the destructor releases them under the same owner pointer. Pictures may be missing and then
// stay null, while the button is required. loadData puts the role id in the button's tag, which is
// how the button's delegate learns which role was tapped.
eng::Sprite* frameSprite(const char* name, const eng::Point& at, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}
} // namespace

KvChooseNodeInfo* KvChooseNodeInfo::create(KvButtonDelegate* delegate) {
    auto* row = new KvChooseNodeInfo();
    return eng::finishCreate(row, row->initWithDelegate(delegate));
}

KvChooseNodeInfo::~KvChooseNodeInfo() {
    KvRCManager::releaseResources(this, false);
}

bool KvChooseNodeInfo::initWithDelegate(KvButtonDelegate* delegate) {
    if (!eng::Node::init()) return false;
    eng::Size win = eng::Director::instance()->getWinSize();
    // A window 800 wide gives a row 580 wide, so the centre is at 290 and the rank icon lands at x
    // = 140.
    float w = win.width - 220;
    float h = 50;
    setContentSize(eng::Size(w, h));
    KvRCManager::cacheResource(this, "friend.pvr.ccz", "friend.plist", nullptr);
    KvRCManager::cacheResource(this, "common.png", "common.plist", nullptr);
    m_button =
        KvButton::buttonWithImages("friend_line.png", "friend_line.png", "friend_line.png", "com_click.wav");
    // A row without its button fails to build, because loadData tags the button without checking
    // it.
    if (!m_button) return false;
    m_button->setPosition(eng::Point(w / 2, h / 2));
    m_button->setContentSize(eng::Size(w, h));
    m_button->m_delegate = delegate;
    addChild(m_button);
    m_quality = frameSprite("friend_quality.png", eng::Point(w / 2 - 150, h / 2 + 6), this);
    m_rank = frameSprite("first_level_1.png", eng::Point(w / 2 - 150, h / 2 - 7), this);
    m_name = eng::LabelTTF::create("", "Arial", 12);
    m_name->setPosition(eng::Point(w / 2 - 70, h / 2));
    addChild(m_name);
    m_vipIcon = frameSprite("home_vip.png", eng::Point(w / 2 + 20, h / 2), this);
    m_vipNum = eng::LabelTTF::create("0", "Arial", 12);
    m_vipNum->setPosition(eng::Point(w / 2 + 40, h / 2 - 4));
    addChild(m_vipNum);
    m_goldIcon = frameSprite("common_gold.png", eng::Point(w / 2 + 95, h / 2), this);
    m_gold = eng::LabelTTF::create("0", "Arial", 12);
    // The anchor is on the left edge, so a longer number grows to the right, away from the gold
    // icon.
    m_gold->setAnchorPoint(eng::Point(0, 0.5f));
    m_gold->setPosition(eng::Point(w / 2 + 110, h / 2));
    addChild(m_gold);
    return true;
}

void KvChooseNodeInfo::loadData(const chooseItem& role) {
    m_role = role;
    m_name->setString(role.name);
    // An officer value of 7 picks first_level_7.png; a value outside 1 to 18 builds no frame name.
    if (m_rank && role.officer >= 1 && role.officer <= 18) {
        std::string frame = "first_level_" + std::to_string(role.officer) + ".png";
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame))
            m_rank->setDisplayFrame(f);
    }
    m_vipNum->setString(std::to_string(role.vip));
    m_gold->setString(std::to_string(role.gold));
    m_button->setTag(role.id);
}

} // namespace Korvane
