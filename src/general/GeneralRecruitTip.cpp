/*
 * Builds the tip in one pass from an offer and the general's row beside it: four caption and value
 * rows on top, the talent list below them, and two labels for the name and intro of the chosen
 * talent. The four values are fixed by init. Only the talent labels change later, when the talent
 * list reports a pick to onTalentListSel.
 */
#include "general/GeneralRecruitTip.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralRecruitRendererModel.h"
#include "general/GeneralUi.h"
#include "general/TalentItem.h"
#include "general/TalentListNode.h"
#include "model/GeneralListModel.h"
#include "ui/KvColorLabel.h"

namespace Korvane {

bool GeneralRecruitTip::init(const GeneralRecruitRendererModel* model) {
    if (!model) return false;
    const GeneralInfo& info = model->info;
    const GeneralRecruitData& offer = model->data;
    if (!KvPanelV2::init(info.name.c_str(), eng::Size(306, 200))) return false;
    eng::Node* content = getContent();
    GeneralUi::box(content, "com_box.png", eng::Size(290, 168), eng::Point(0.5f, 0), eng::Point(153, 7));
    const char* captions[4] = {GeneralUi::text("general_83"), commonText("Property"),
                               GeneralUi::text("general_84"), GeneralUi::text("general_85")};
    const float ys[4] = {163, 146, 129, 112};
    for (int i = 0; i < 4; ++i) {
        eng::LabelTTF* caption = GeneralUi::label(content, captions[i], 12, GeneralUi::kCaption,
                                                  eng::Point(0, 0.5f), eng::Point(14, ys[i]));
        // The value starts 6 past the end of its caption, whatever the caption's length. A caption
        // that could not be made counts as width 0, which puts the value at x 20.
        const eng::Point at(14 + (caption ? caption->getContentSize().width : 0) + 6, ys[i]);
        if (i == 1) {
            // The arguments go in pairs, the general's own value and then the part bought with the
            // offer, so their order has to match the placeholders of the text.
            const std::string text =
                GeneralUi::format(GeneralUi::text("general_86"), {info.command, offer.buy_c, info.takeo,
                                                                  offer.buy_t, info.strategy, offer.buy_s});
            m_property = KvColorLabel::label();
            m_property->setShowSize(eng::Size(100, 0));
            m_property->appendStringAutoWrap(text.c_str(), 0, 0, eng::Color3B::WHITE, 10);
            m_property->setAnchorPoint(eng::Point(0, 0.5f));
            m_property->setPosition(at);
            content->addChild(m_property);
            continue;
        }
        std::string value;
        // A profession outside the name table gives an empty value instead of a read past the
        // table's end.
        if (i == 0)
            value = info.profession >= 0 && info.profession < GeneralInfo::PROFESSION_COUNT
                        ? GeneralInfo::PROFESSION_NAME[info.profession]
                        : std::string();
        else if (i == 2)
            value =
                std::to_string(GeneralListModel::instance()->getGeneralLevelInfoByLV(offer.lv).soldier_num);
        else
            value = std::to_string(info.skill_point);
        GeneralUi::label(content, value, 12, eng::Color3B::WHITE, eng::Point(0, 0.5f), at);
    }
    m_talents = TalentListNode::create();
    if (!m_talents) return false;
    m_talents->m_delegate = this;
    m_talents->setAnchorPoint(eng::Point(0, 1));
    m_talents->setPosition(eng::Point(14, 92));
    content->addChild(m_talents, 1);
    m_talentName =
        GeneralUi::label(content, "", 12, GeneralUi::kCaption, eng::Point(0, 1), eng::Point(14, 58));
    m_talentIntro =
        GeneralUi::label(content, "", 12, GeneralUi::kValue, eng::Point(0, 1), eng::Point(14, 42));
    // onTalentListSel writes to both labels without a check, so they have to exist before a talent
    // is chosen below.
    if (!m_talentName || !m_talentIntro) return false;
    // The width of 278 leaves the same margin of 14 on the right as on the left.
    m_talentIntro->setDimensions(eng::Size(306 - 28, 60));
    m_talentIntro->setHorizontalAlignment(eng::TextHAlignment::Left);
    m_talents->setRes(info.talent());
    m_talents->show();
    // Comes last because the list must be filled and the delegate set before a first pick can
    // reach the labels.
    m_talents->setChoose(0);
    return true;
}

void GeneralRecruitTip::onTalentListSel(TalentItem* item) {
    if (!item) return;
    m_talentName->setString(item->m_talent.name);
    m_talentIntro->setString(item->m_talent.intro);
}

} // namespace Korvane
