/*
 * Lays out an offer card and keeps its recruit button in step with what the player can pay. create
 * builds the frame and both buttons; setRes then takes the model, draws its pictures and labels
 * and ends with renderNeed, which can be called again when prestige or coin changes. setRes
 * removes nothing it drew before, so an item is filled once. The card hangs from its top left
 * corner, so y values run negative downwards.
 */
#include "general/RecruitItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "model/ItemHelpers.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

RecruitItem* RecruitItem::create() {
    auto* item = new RecruitItem();
    return eng::finishCreate(item, item->init());
}

bool RecruitItem::init() {
    if (!eng::Node::init()) return false;
    m_resources = ResourceListModel::instance();
    const eng::Size size(66, 78);
    GeneralUi::box(this, "com_box.png", size, eng::Point(0, 1), eng::Point(0, 0));
    eng::Node* face = eng::Node::create();
    face->setContentSize(size);
    m_card = KvButton::buttonWithNode(face, nullptr);
    m_recruit = KvButton::getCommonButtonV2(GeneralUi::text("general_105"), 65540, "com_click.wav");
    if (!m_card || !m_recruit) return false;
    m_card->setAnchorPoint(eng::Point(0, 1));
    m_card->setPosition(eng::Point(0, 0));
    addChild(m_card, 1);
    m_recruit->setAnchorPoint(eng::Point(0, 0));
    m_recruit->setPosition(eng::Point(size.width + 2, -size.height));
    addChild(m_recruit, 2);
    return true;
}

void RecruitItem::setRes(std::unique_ptr<GeneralRecruitRendererModel> model) {
    m_model = std::move(model);
    // A null model leaves a bare card. m_prestige and m_count are then still null on a new item,
    // and renderNeed's own check for the model keeps it from using them.
    if (!m_model) return;
    const GeneralInfo& info = m_model->info;
    if (KvSprite* portrait =
            GeneralUi::sprite(this, info.pic_1().c_str(), eng::Point(0, 1), eng::Point(1, -1), 3))
        portrait->setScale(0.8f);
    const std::string icon = GeneralUi::professionIcon(info.profession);
    if (KvSprite* p = GeneralUi::sprite(this, icon.c_str(), eng::Point(0, 1), eng::Point(11, -7), 4))
        p->setScale(0.8f);
    // The recruit button is anchored at its bottom left, so its y plus its height is its top edge.
    // With a height of 30 the level row starts at -78 + 30 + 2 = -46.
    const float top = m_recruit->getPositionY() + m_recruit->getContentSize().height + 2;
    eng::LabelTTF* lv = GeneralUi::label(this, "LV:", 10, GeneralUi::kCaption, eng::Point(0, 0),
                                         eng::Point(m_recruit->getPositionX(), top), 3);
    GeneralUi::label(this, std::to_string(m_model->data.lv), 10, eng::Color3B::WHITE, eng::Point(0, 0),
                     eng::Point(lv->getPositionX() + lv->getContentSize().width + 1, top), 3);
    KvSprite* prestigeIcon =
        GeneralUi::sprite(this, "common_prestige.png", eng::Point(0, 0.5f), eng::Point(2, -58), 1);
    if (prestigeIcon) prestigeIcon->setScale(0.8f);
    // The icon's 0.8 scale is worked into its width by hand. An icon 20 wide ends at 2 + 16 = 18,
    // so the numbers start at 20; without the art a width of 12 stands in and they start at 16.
    const float iconRight = 2 + (prestigeIcon ? prestigeIcon->getContentSize().width * 0.8f : 12);
    m_prestige = GeneralUi::label(this, std::to_string(info.need_prestige), 10, eng::Color3B::WHITE,
                                  eng::Point(0, 0.5f), eng::Point(iconRight + 2, -58), 3);
    if (info.need_item.id != 0) {
        if (KvSprite* pic = GeneralUi::sprite(this, getItemPic(info.need_item).c_str(), eng::Point(0, 0.5f),
                                              eng::Point(1, -70), 3))
            pic->setScale(0.6f);
    }
    m_count = GeneralUi::label(this, std::to_string(info.need_item.num), 10, eng::Color3B::WHITE,
                               eng::Point(0, 0.5f), eng::Point(iconRight + 2, -70), 3);
    // A price of zero hides the label but keeps it, because renderNeed still sets its colour.
    m_count->setVisible(info.need_item.num != 0);
    renderNeed();
}

void RecruitItem::renderNeed() {
    if (!m_model) return;
    const GeneralInfo& info = m_model->info;
    ResourceModel* coin = m_resources->getResourceModel(ResourceListModel::kCoin);
    // A missing coin record counts as 0, which still meets a price of 0. An exact match is enough:
    // 500 coins meet a price of 500.
    const bool coinOk = (coin ? coin->num : 0) >= info.need_item.num;
    const bool prestigeOk = UserData::instance()->getPrestige() >= info.need_prestige;
    m_count->setColor(coinOk ? eng::Color3B(0, 244, 11) : GeneralUi::kRed);
    m_prestige->setColor(prestigeOk ? eng::Color3B(0, 244, 11) : GeneralUi::kRed);
    m_recruit->setIsEnable(coinOk && prestigeOk);
}

} // namespace Korvane
