// A friends-window row: its layout per mode and its filling from a player record.
#include "union/KvFriendItem.h"

#include "frame/KvString.h"
#include "model/FriendInfo.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

// The highest officer value that loadData turns into a badge picture; the pictures are numbered
// from 1.
constexpr int kLastOfficerBadge = 18;

// Falls back to an empty sprite, so that init can place the result without testing for a missing
// picture.
KvSprite* frameSprite(const char* name) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(name);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

KvFriendItem* KvFriendItem::create(int mode) {
    auto* item = new KvFriendItem();
    return eng::finishCreate(item, item->init(mode));
}

bool KvFriendItem::init(int mode) {
    if (!eng::Node::init()) return false;
    const float winWidth = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(winWidth - 22, kHeight));
    KvSprite* line = frameSprite("friend_line.png");
    line->setAnchorPoint(eng::Point(0.5f, 0));
    line->setPosition((winWidth - 22) / 2, 0);
    addChild(line);
    KvSprite* frame = frameSprite("friend_quality.png");
    frame->setPosition(35, 15);
    addChild(frame);
    m_badge = frameSprite("first_level_1.png");
    m_badge->setPosition(35, 10);
    addChild(m_badge, 1);
    m_nameLabel = eng::LabelTTF::create("", "Arial", 11);
    m_nameLabel->setPosition(110, 12);
    addChild(m_nameLabel, 1);

    // Ties a button member to its picture and to the modes that have it. The member is held by
    // address so that the loop can fill it; a slot left out by the mode leaves its member null.
    struct Slot {
        KvButton** button;
        const char* picture;
        bool inFriendMode;
        bool inFanMode;
    };
    const Slot slots[] = {
        {&visitButton, "friend_visit.png", true, true},   {&cardButton, "friend_check.png", true, true},
        {&mailButton, "friend_mail.png", true, true},     {&deleteButton, "friend_delete.png", true, false},
        {&beautyButton, "friend_beauty.png", true, true}, {&fightButton, "friend_fight.png", true, true},
    };
    // Spreads the buttons on wider windows. At width 480 the step is 40 and they stand at 200, 240
    // and so on to 400; at 620 it is 60 and the last stands at 500.
    const float step = (winWidth - 480) / 7 + 40;
    for (int k = 0; k < 6; ++k) {
        const Slot& slot = slots[k];
        // A skipped slot still uses up its index, so the others keep their places. Among fans the
        // place of the delete button, 320 at width 480, stays free.
        if (!(mode == 1 ? slot.inFanMode : slot.inFriendMode)) continue;
        KvButton* button =
            KvButton::buttonWithImages(slot.picture, slot.picture, slot.picture, "com_click.wav");
        if (!button) continue;
        button->m_scaleOnPress = true;
        button->setPosition(200 + k * step, 15);
        addChild(button, 2);
        *slot.button = button;
    }
    return true;
}

// Also called on recycled rows, so it only refills what init built. The record is not retained
// here and must stay alive while the row can be clicked.
void KvFriendItem::loadData(FriendInfo* info) {
    m_info = info;
    if (!info) return;
    m_nameLabel->setString(info->name);
    if (info->officer >= 1 && info->officer <= kLastOfficerBadge) {
        const std::string frame = KvString::format("first_level_%d.png", info->officer)->getCString();
        // Officer 7 asks for first_level_7.png. The cache is asked first, so a picture that is not
        // loaded leaves the badge alone.
        if (eng::SpriteFrameCache::instance()->spriteFrameByName(frame)) m_badge->changImages(frame.c_str());
    }
}

} // namespace Korvane
