/*
 * Shows a tactic as a looping cartoon with a picture over it and its name below the centre. create
 * makes the background button; setRes then looks up the tactic, adds the icon from getInfoNode and
 * adds the name. setRes removes no earlier icon or name, so an item is filled once. The icon can
 * also be built from an id alone, without an item.
 */
#include "general/TacticalItem.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "general/GeneralUi.h"
#include "model/TacticalListModel.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include <string>

namespace Korvane {

TacticalItem* TacticalItem::create() {
    auto* item = new TacticalItem();
    return eng::finishCreate(item, item->init());
}

bool TacticalItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_button = GeneralUi::pictureButton("altar_iconbg.png", eng::Size(kWidth, kWidth));
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

eng::Node* TacticalItem::getInfoNode(int tacticId) {
    eng::Node* icon = eng::Node::create();
    const TacticalInfo row = TacticalListModel::instance()->getTacticalInfoByID(tacticId);
    // An id of 0 marks a missing row. The caller still gets a node, an empty one without a size,
    // so setRes can add it without a check.
    if (row.id == 0) {
        eng::logWarning("TacticalItem", "tactic %d has no sheet row", tacticId);
        return icon;
    }
    // The part before the bar names the cartoon and the part after it the picture: "a|b" gives
    // cartoon "a" and picture "b.png". Without a bar the whole text is the cartoon and the picture
    // name stays empty.
    const std::size_t bar = row.pic.find('|');
    const std::string cartoon = row.pic.substr(0, bar);
    const std::string picture = bar == std::string::npos ? std::string() : row.pic.substr(bar + 1) + ".png";
    icon->setContentSize(eng::Size(kWidth, kWidth));
    // The empty result is drawn at about half strength, 125 of 255, in both the cartoon and the
    // picture.
    const std::uint8_t opacity = tacticId == kEmptyResult ? 125 : 255;
    if (!cartoon.empty()) {
        if (KvCartoon* loop = KvCartoon::create(cartoon.c_str(), cartoon.c_str(), nullptr, 0.126f)) {
            loop->setPosition(eng::Point(kWidth / 2, -kWidth / 2));
            // The opacity is set on each sprite directly under the cartoon, not on the cartoon
            // node itself.
            for (eng::Node* child : loop->getChildren())
                if (auto* s = dynamic_cast<eng::Sprite*>(child)) s->setOpacity(opacity);
            icon->addChild(loop);
        }
    }
    if (KvSprite* front = GeneralUi::sprite(icon, picture.c_str(), eng::Point(0.5f, 0.5f),
                                            eng::Point(kWidth / 2, -kWidth / 2), 1)) {
        front->setOpacity(opacity);
        KvAnimationPlayer::sharedAnimationPlayer()->flashTo(front, 178, 0.84f);
    }
    return icon;
}

eng::Node* TacticalItem::getInfoNode() const {
    return getInfoNode(m_id);
}

void TacticalItem::setRes(int tacticId) {
    m_id = tacticId;
    const TacticalInfo row = TacticalListModel::instance()->getTacticalInfoByID(tacticId);
    m_quality = row.quality;
    addChild(getInfoNode(), 1);
    // The colour is packed as red, green and blue bytes from high to low: 0xFF8000 unpacks to 255,
    // 128, 0.
    const int c = row.nameColor();
    if (KvShadowLabel* name = KvShadowLabel::create(row.name.c_str(), GeneralUi::kFont, 8)) {
        name->setColor(eng::Color3B((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        name->setPosition(eng::Point(kWidth / 2, -kWidth / 2 - 10));
        addChild(name, 2);
    }
    // The empty result stays visible, but its button is disabled.
    if (tacticId == kEmptyResult) m_button->setIsEnable(false);
}

} // namespace Korvane
