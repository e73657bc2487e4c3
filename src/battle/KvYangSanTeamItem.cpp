/*
 * Builds one list row from two backgrounds, a single label of four text runs and a button. The
 * fixed captions are set once in init, and setInfo later fills the runs between them and keeps the
 * team record, so whoever receives the click can read it from the row.
 */
#include "battle/KvYangSanTeamItem.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

namespace Korvane {

KvYangSanTeamItem* KvYangSanTeamItem::create(KvButtonDelegate* delegate) {
    auto* item = new KvYangSanTeamItem();
    // The item is not yet autoreleased here, so a failed init has to delete it directly.
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    // The button exists only after init, so the delegate cannot be set earlier.
    item->m_join->m_delegate = delegate;
    item->autorelease();
    return item;
}

bool KvYangSanTeamItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(kWidth, 30));
    box->setAnchorPoint(eng::Point(0, 0));
    addChild(box);
    if (KvSprite* bg = KvSprite::spriteWithFrameName("yangsan_corps_listbg.png")) {
        bg->setAnchorPoint(eng::Point(0, 0.5f));
        bg->setPosition(eng::Point(0, kHeight / 2));
        addChild(bg);
    }
    m_text = KvColorLabel::label();
    m_text->appendString(commonText("yangsan_5"), eng::Color3B::WHITE, "Arial", 10);
    // Runs 1 and 3 start empty as places for the name and the count. setInfo addresses them by
    // index, so the order of these four calls must stay.
    m_text->appendString("", eng::Color3B(240, 167, 40));
    m_text->appendString(commonText("yangsan_6"), eng::Color3B(243, 234, 160));
    m_text->appendString("", eng::Color3B::WHITE);
    m_text->setPosition(eng::Point(kWidth / 2 - 25, kHeight / 2));
    addChild(m_text, 1);
    m_join = KvButton::getCommonButtonV2(commonText("yangsan_7"), 65540, "com_click.wav");
    if (!m_join) return false;
    m_join->setAnchorPoint(eng::Point(1, 0.5f));
    m_join->setPosition(eng::Point(227, kHeight / 2));
    addChild(m_join, 1);
    return true;
}

void KvYangSanTeamItem::setInfo(const YangSanTeamInfo& team) {
    m_team = team;
    m_text->setString(1, team.name.c_str());
    // Two members give "2/3" after two leading spaces.
    m_text->setString(3, KvString::format("  %d/3", team.num)->m_text.c_str());
    m_text->adjustPosition();
}

} // namespace Korvane
