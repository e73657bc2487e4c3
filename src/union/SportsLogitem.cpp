// A log row's text and layout.
#include "union/SportsLogitem.h"

#include "frame/KvColors.h"
#include "frame/KvDataHelper.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"
#include "ui/KvStretchableImage.h"
#include "union/SportsText.h"

namespace Korvane {

// Builds one row of the fight log: a replay button, two lines and a wrapped mark-up label. setRes
// stores the record first, because getContent composes the label's text from m_info.
SportsLogitem* SportsLogitem::create() {
    auto* item = new SportsLogitem();
    item->init();
    item->autorelease();
    return item;
}

// The result is the attacker's, so the two wordings swap sides: "sports_10" is used when the
// player won, whether he attacked or was attacked, and "sports_11" when he lost.
std::string SportsLogitem::getContent() const {
    const std::string name = KvColorMarkup::plainText(m_info.name);
    const bool attacked = m_info.type == 1;
    const bool won = m_info.result == 1;
    std::string text = SportsText::filled(SportsText::get(attacked ? "sports_9" : "sports_12"), name);
    int before = attacked ? m_info.atk_ranking : m_info.dfd_ranking;
    int after = before;
    if (attacked) {
        text += SportsText::get(won ? "sports_10" : "sports_11");
        // A winning attacker takes the defender's rank unless his own was already better:
        // attacking from 9 against 4 gives 4, from 3 against 8 leaves 3.
        if (won && m_info.atk_ranking >= m_info.dfd_ranking) after = m_info.dfd_ranking;
    } else {
        text += SportsText::get(won ? "sports_11" : "sports_10");
        // The mirror case: the player at 4, beaten by an attacker from 9, drops to 9.
        if (won && m_info.dfd_ranking <= m_info.atk_ranking) after = m_info.atk_ranking;
    }
    // The rank sentence is added only when the rank really moved.
    if (after != before) text += SportsText::filled(SportsText::get("sports_13"), std::to_string(after));
    text += "<c=161,156,112>";
    text += KvDataHelper::secToTimeString(m_info.time);
    text += "</c>";
    return text;
}

void SportsLogitem::setRes(const SportsLogInfo& info) {
    m_info = info;
    removeAllChildrenWithCleanup(true);
    m_replayButton = KvButton::getCommonButtonV2(commonText("replay"), 0x10004, "com_click.wav");
    if (m_replayButton) {
        m_replayButton->setPosition(207, -20);
        addChild(m_replayButton, 1);
    }
    for (float y : {-2.0f, -40.0f}) {
        eng::Node* line = KvStretchableImage::boxOfFrame("com_op_line.png", eng::Size(234, 1));
        line->setAnchorPoint(eng::Point(0, 0.5f));
        line->setPosition(2, y);
        addChild(line);
    }
    m_label = KvColorLabel::label();
    m_label->appendStringAutoWrap(getContent().c_str(), 14, 2, kColorPale, 10);
    m_label->setAnchorPoint(eng::Point(0, 1));
    m_label->setPosition(6, -8);
    addChild(m_label);
}

} // namespace Korvane
