/*
 * Builds one reward row: a bracket picture, a wave range label and a pool of reward items laid out
 * in two columns to the right of the label. The picture and range are fixed at creation, while
 * setList may be called repeatedly to show another list. It creates items when the list outgrows
 * the pool and hides the surplus when the list is shorter, so nothing is removed between calls.
 */
#include "battle/KvInvadeAwardItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvStageAwardItem.h"
#include "model/UserData.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr eng::Color3B kOwnLevel(255, 255, 255);
constexpr eng::Color3B kOtherLevel(150, 150, 150);

} // namespace

KvInvadeAwardItem* KvInvadeAwardItem::create(int next, std::uint16_t start, std::uint16_t end) {
    auto* item = new KvInvadeAwardItem();
    return eng::finishCreate(item, item->init(next, start, end));
}

bool KvInvadeAwardItem::init(int next, std::uint16_t start, std::uint16_t end) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(210, 30));
    const char* frame = next ? "xiangyang_after.png" : "xiangyang_current.png";
    m_bracket = KvSprite::spriteWithFrameName(frame);
    // A missing frame is replaced by an empty sprite, so m_bracket can be used without a null
    // check.
    if (!m_bracket) m_bracket = KvSprite::createSpriteInit();
    m_bracket->setPosition(eng::Point(28, 20));
    addChild(m_bracket);
    m_range = eng::LabelTTF::create(KvString::format(commonText("invade_award_wave"), start, end)->m_text,
                                    "Arial", 10);
    m_range->setColor(kColorPale);
    m_range->setAnchorPoint(eng::Point(0, 0.5f));
    m_range->setPosition(eng::Point(0, 3));
    addChild(m_range);
    return true;
}

void KvInvadeAwardItem::setList(const std::vector<StageAward>& list, int vipLevel) {
    const float rangeWidth = m_range->getContentSize().width;
    // The column is fixed here by the index: even items start 3 units after the range label, odd
    // ones a column further. The height set here is replaced in the loop below.
    while (m_items.size() < list.size()) {
        KvStageAwardItem* item = KvStageAwardItem::create(true);
        if (!item) return;
        const std::size_t i = m_items.size();
        item->setPosition(
            eng::Point(rangeWidth + 3 + (item->getContentSize().width + 45) * static_cast<float>(i % 2),
                       -6 - 16 * static_cast<float>(i / 2)));
        addChild(item, 1);
        m_items.push_back(item);
    }
    const bool own = vipLevel == UserData::instance()->getVipLv();
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        KvStageAwardItem* item = m_items[k];
        if (k >= list.size()) {
            item->setVisible(false);
            continue;
        }
        item->setAward(&list[k], true);
        // Rows are 16 apart: item 3 of four sits at 3 - 16 = -13. One or two entries fill a single
        // line, which is lowered by 9 to -6.
        float y = 3 - 16 * static_cast<float>(k / 2);
        if (list.size() < 3) y -= 9;
        item->setPositionY(y);
        item->setVisible(true);
        if (item->getIcon()) item->getIcon()->setColor(own ? kOwnLevel : kOtherLevel);
    }
}

} // namespace Korvane
