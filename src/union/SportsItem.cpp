// A ladder row's layout.
#include "union/SportsItem.h"

#include "frame/KvColors.h"
#include "model/OfficerInfo.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

// Builds one ladder row out of a SportsListInfo: rank, name, officer title, attack button and a
// line along the bottom. The labels and the button exist only once setRes has run, so
// setIsChallenge has no effect before it, and a later setRes replaces them all.
SportsItem* SportsItem::create() {
    auto* item = new SportsItem();
    item->init();
    item->autorelease();
    return item;
}

void SportsItem::setRes(const SportsListInfo& info) {
    m_info = info;
    // The old children go first, or a second call would stack a new set on top of them; every
    // member pointer is then assigned anew below.
    removeAllChildrenWithCleanup(true);
    m_nameLabel = eng::LabelTTF::create(info.name, "Arial", 10);
    m_titleLabel =
        eng::LabelTTF::create(UserData::instance()->getOfficerInfo(info.officer).name, "Arial", 10);
    // The name goes at x 38 on the first pass, the title at 121 on the second.
    float x = 38;
    for (eng::LabelTTF* label : {m_nameLabel, m_titleLabel}) {
        label->setColor(kColorPale);
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(x, -20);
        addChild(label);
        x = 121;
    }
    m_attackButton =
        KvButton::buttonWithImages("arena_atk.png", "arena_atk.png", "arena_atk.png", "com_click.wav");
    if (m_attackButton) {
        m_attackButton->m_scaleOnPress = true;
        m_attackButton->setPosition(172, -20);
        // On the player's own row the button is hidden, not left out.
        m_attackButton->setVisible(info.uid != UserData::instance()->getUid());
        addChild(m_attackButton, 1);
    }
    m_rankLabel = eng::LabelBMFont::create(std::to_string(info.ranking), "jjc.fnt");
    m_rankLabel->setPosition(16, -22);
    addChild(m_rankLabel);
    eng::Node* line = KvStretchableImage::boxOfFrame("common_un_line.png", eng::Size(188, 1));
    line->setAnchorPoint(eng::Point(0, 0.5f));
    line->setPosition(2, -40);
    addChild(line);
}

void SportsItem::setIsChallenge(bool enabled) {
    if (m_attackButton) m_attackButton->setIsEnable(enabled);
}

} // namespace Korvane
