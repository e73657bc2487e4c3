// A VIP privilege page.
#include "quest/KvVip1Item.h"

#include "quest/RewardParts.h"
#include "ui/KvColorLabel.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

KvVip1Item* KvVip1Item::create(int level, const eng::Size& size) {
    auto* item = new KvVip1Item();
    return eng::finishCreate(item, item->init(level, size));
}

bool KvVip1Item::init(int level, const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    // The page title is written here once; setPage touches only the columns, so a page keeps the
    // level it was created with.
    m_title = label("VIP" + std::to_string(level) + common("Privilege"), 11, kGold, eng::Point(0.5f, 1));
    m_title->setPosition(size.width / 2, size.height - 11);
    addChild(m_title);
    m_left = KvColorLabel::label();
    m_right = KvColorLabel::label();
    if (!m_left || !m_right) return false;
    // Both columns hang from their top-left corners at the same height, so they start level and
    // grow downwards; the right one begins 5 past the middle of the page.
    m_left->setAnchorPoint(eng::Point(0, 1));
    m_left->setPosition(5, size.height - 25);
    m_right->setAnchorPoint(eng::Point(0, 1));
    m_right->setPosition(size.width / 2 + 5, size.height - 25);
    addChild(m_left);
    addChild(m_right);
    return true;
}

// Both columns are emptied first, so repeated calls don't double the text. With 12 lines, indexes
// 0 to 8 go left and 9 to 11 go right. Changing the vector alone redraws nothing until this runs.
void KvVip1Item::setPage() {
    m_left->clear();
    m_right->clear();
    m_right->setVisible(false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        KvColorLabel* column = i < kLeftLines ? m_left : m_right;
        column->appendString(lines[i].c_str(), kPale, 10);
        column->appendLine(2);
    }
    m_right->setVisible(lines.size() > kLeftLines);
}

} // namespace Korvane
