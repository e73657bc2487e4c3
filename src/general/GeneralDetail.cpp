/*
 * Lays out the captions and values of one general's attributes and swaps the prompt at the top for
 * an explanation while a caption is held. One index ties everything together: the value from
 * valueOf, the caption's text key, its explanation's key and its place in m_captions. onButtonDown
 * finds that index from the pressed button, and onButtonClick restores the prompt.
 */
#include "general/GeneralDetail.h"

#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "general/GeneralDetailInfoNode.h"
#include "general/GeneralUi.h"
#include "model/Errand.h"
#include "model/GeneralAllData.h"
#include "model/GeneralDataModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// The values in display order: command, takeo, strategy, then the two columns row by row.
int valueOf(const GeneralAllData::FirstSet& d, int i) {
    // The order must match the text keys used in init and onButtonDown; moving an entry here alone
    // would show a number under another attribute's caption.
    const int values[GeneralDetail::kAttributes] = {
        d.command, d.takeo,        d.strategy,   d.life,      d.crit_hurt, d.attack,
        d.crit,    d.defense_1,    d.block,      d.defense_2, d.tenacity,  d.defense_3,
        d.wreck,   d.attack_range, d.move_speed, d.skill_atk, d.skill_dfd};
    return values[i];
}

} // namespace

GeneralDetail::~GeneralDetail() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralDetail::init() {
    if (!KvPanelV2::init("", m_contentSize)) return false;
    const float w = m_contentSize.width;
    const float h = m_contentSize.height;
    eng::Node* content = getContent();
    GeneralUi::label(content, GeneralUi::text("general_122"), 15, GeneralUi::kCaption, eng::Point(0.5f, 0.5f),
                     eng::Point(w / 2, h - 20));
    if (KvSprite* strip = GeneralUi::sprite(content, "wars_city_usernamebg.png", eng::Point(0.5f, 0.5f),
                                            eng::Point(w / 2, h - 40)))
        strip->setScaleX(3.5f);
    m_prompt = GeneralUi::label(content, GeneralUi::text("general_160"), 10, eng::Color3B::WHITE,
                                eng::Point(0.5f, 0.5f), eng::Point(w / 2, h - 40), 5);
    GeneralUi::sprite(content, "common_un_line.png", eng::Point(0.5f, 0.5f), eng::Point(w / 2, h - 82));

    GeneralAllData* data = GeneralDataModel::instance()->getData();
    // Without a record the panel still opens, showing a default-constructed set. The values are
    // copied, so the layout below does not depend on the model's record.
    const GeneralAllData::FirstSet values = data ? data->first : GeneralAllData::FirstSet();
    for (int i = 0; i < kAttributes; ++i) {
        GeneralDetailInfoNode* cell = GeneralDetailInfoNode::create();
        // Caption keys start at 123 and explanation keys at 143, so index 3, life, uses 126 and
        // 146.
        cell->setArrString(GeneralUi::text(GeneralUi::numbered(123 + i).c_str()));
        KvButton* caption = KvButton::buttonWithNode(cell, "com_click.wav");
        if (!caption) return false;
        caption->m_pressAndHold = true;
        caption->m_delegate = this;
        eng::Point at;
        eng::Point valueAt;
        if (i < 3) {
            at = eng::Point(w / 8 + 15 + 85 * i, h - 65);
            valueAt = eng::Point(w / 8 + 25 + 85 * i, h - 70);
        } else {
            // From index 3 on, odd indexes go left and even ones right: 3 and 4 share row 0, while
            // 16 lands on the right of row 6, at h / 2 + 34 - 144 = 25 for the height of 270.
            const int row = (i - 3) / 2;
            const bool left = i % 2 == 1;
            at = eng::Point(left ? w / 6 + 5 : w / 6 + 140, h / 2 + 34 - 24 * row);
            valueAt = eng::Point(left ? w / 6 + 50 : w / 6 + 175, h / 2 + 29 - 24 * row);
        }
        caption->setPosition(at);
        content->addChild(caption);
        m_captions.push_back(caption);
        m_values.push_back(GeneralUi::label(content, std::to_string(valueOf(values, i)), 12,
                                            eng::Color3B::WHITE, eng::Point(0, 0), valueAt));
    }
    return true;
}

// Returns -1 for a button that is not a caption, which both button handlers rely on.
int GeneralDetail::captionIndex(const KvButton* button) const {
    for (std::size_t i = 0; i < m_captions.size(); ++i)
        if (m_captions[i] == button) return static_cast<int>(i);
    return -1;
}

void GeneralDetail::setPromptVis() {
    if (m_explanation) m_explanation->removeFromParentAndCleanup(true);
    m_explanation = nullptr;
    m_prompt->setVisible(true);
}

// The prompt is shown first, so a press on another button leaves it visible. An explanation still
// present is removed before the new one is made, or the two texts would overlap.
void GeneralDetail::onButtonDown(KvButton* button) {
    m_prompt->setVisible(true);
    const int i = captionIndex(button);
    if (i < 0) return;
    m_prompt->setVisible(false);
    if (m_explanation) m_explanation->removeFromParentAndCleanup(true);
    m_explanation = GeneralUi::label(getContent(), GeneralUi::text(GeneralUi::numbered(143 + i).c_str()), 10,
                                     eng::Color3B::WHITE, eng::Point(0.5f, 0.5f),
                                     eng::Point(m_contentSize.width / 2, m_contentSize.height - 40), 10);
}

// The click is passed on to the base class in every case, so the panel's own buttons keep working.
void GeneralDetail::onButtonClick(KvButton* button) {
    if (captionIndex(button) >= 0) setPromptVis();
    KvPanelV2::onButtonClick(button);
}

void GeneralDetail::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
