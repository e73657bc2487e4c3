/*
 * Builds one soldier card and switches it between locked and owned. init lays out the picture, the
 * prestige need and the unlock button, then branches on the kind's owned flag; unLock makes the
 * same switch on a card already on show. The flag is kept in the kind itself, so a card built
 * later for that kind starts out owned.
 */
#include "general/KvArmsNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/RzGrayScaleSprite.h"

namespace Korvane {

KvArmsNode* KvArmsNode::create(SoldierModel* kind) {
    auto* node = new KvArmsNode();
    return eng::finishCreate(node, node->init(kind));
}

bool KvArmsNode::init(SoldierModel* kind) {
    // A kind without res is refused, since the picture and the prestige need are both read from
    // it.
    if (!eng::Node::init() || !kind || !kind->res) return false;
    m_kind = kind;
    setContentSize(eng::Size(68, 158));
    GeneralUi::sprite(this, "legion_arms_armsbox.png", eng::Point(0.5f, 1), eng::Point(34, 158));
    const char* picture = kind->res->icon.c_str();
    m_picture = KvButton::buttonWithImages(picture, picture, picture, "com_click.wav");
    if (!m_picture) return false;
    m_picture->setAnchorPoint(eng::Point(0.5f, 1));
    m_picture->setPosition(eng::Point(34, 156));
    addChild(m_picture);
    m_owned = GeneralUi::sprite(this, "legion_arms_get.png", eng::Point(0.5f, 0), eng::Point(34, 45), 1);
    m_unlock = KvButton::getCommonButtonV2(KvTextManage::instance()->getLinked("txt_war", "legion_1"), 2,
                                           "com_click.wav");
    if (!m_unlock) return false;
    m_unlock->setAnchorPoint(eng::Point(0.5f, 0));
    m_unlock->setPosition(eng::Point(34, 0));
    addChild(m_unlock, 1);
    eng::LabelTTF* caption = GeneralUi::label(this, commonText("soldier_need_prestige"), 8.5f,
                                              GeneralUi::kCaption, eng::Point(0, 0), eng::Point(2, 45), 1);
    // The number starts where the caption ends: a caption 30 wide puts it at x 32.
    const float width = caption ? caption->getContentSize().width : 0;
    GeneralUi::label(this, std::to_string(kind->res->need_prestige), 8.5f, GeneralUi::kGreen,
                     eng::Point(0, 0), eng::Point(2 + width, 45), 1);
    if (kind->owned) {
        if (m_owned) m_owned->setVisible(true);
        m_unlock->setVisible(false);
        return true;
    }
    if (m_owned) m_owned->setVisible(false);
    // The grey copy lies at z 1 over the coloured button, in the same place, so unLock only has to
    // hide it to bring the colour back.
    if (RzGrayScaleSprite* grey = RzGrayScaleSprite::create(picture)) {
        grey->setAnchorPoint(eng::Point(0.5f, 1));
        grey->setPosition(eng::Point(34, 156));
        addChild(grey, 1);
        m_grey = grey;
    }
    // Equality is enough: a need of 500 enables the button at a prestige of 500.
    m_unlock->setIsEnable(UserData::instance()->getPrestige() >= kind->res->need_prestige);
    return true;
}

void KvArmsNode::unLock() {
    if (m_kind) m_kind->owned = true;
    if (m_owned) m_owned->setVisible(true);
    m_unlock->setVisible(false);
    if (m_grey) m_grey->setVisible(false);
}

} // namespace Korvane
