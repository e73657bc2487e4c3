// A support ranking row.
#include "union/BetRankItem.h"

#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Builds a ranking row once and refills it many times: initWith lays out a divider and two empty
// labels, and setRes writes an entry into them. BetRankListNode calls setRes again whenever it
// hands the row another entry.
BetRankItem* BetRankItem::create(const char* textTable) {
    auto* item = new BetRankItem();
    return eng::finishCreate(item, item->initWith(textTable));
}

bool BetRankItem::initWith(const char* textTable) {
    if (!eng::Node::init()) return false;
    // The pointer is kept, not the text, so the caller's string must outlive the row.
    m_textTable = textTable;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* divider = UnionUi::sprite("com_op_line.png");
    divider->setScaleX(kWidth / 450 * 8);
    divider->setPosition(kWidth / 2, 0);
    addChild(divider);
    const eng::Color3B pale(243, 234, 160);
    nameLabel = UnionUi::label(this, "", 10, pale, eng::Point(0, 0.5f), eng::Point(50, kHeight / 2));
    numLabel = UnionUi::label(this, "", 10, pale, eng::Point(0, 0.5f), eng::Point(130, kHeight / 2));
    return true;
}

void BetRankItem::setRes(RankInfo row) {
    info = row;
    nameLabel->setString(KvRCHelper::serverText(row.name));
    // The unit is looked up at each refill; without one the bare number is shown.
    const char* unit = KvTextManage::instance()->get(m_textTable, "bestUnion_49");
    numLabel->setString(std::to_string(row.num) + (unit ? unit : ""));
}

} // namespace Korvane
