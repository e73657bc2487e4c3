/*
 * Shows a piece's pending candidates as a list to choose from, above an accept and a cancel
 * button. init copies the candidates into rows, and the list reports a choice through
 * onBatchBaptizeAttributeListSel, which keeps just the row index for getChosen.
 */
#include "item/BatchBaptizeNode.h"

#include "item/BatchBaptizeAttributeItem.h"
#include "item/BatchBaptizeAttributeListNode.h"
#include "item/EquipForgeText.h"

#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include <vector>

namespace Korvane {

BatchBaptizeNode* BatchBaptizeNode::create(Equip* piece) {
    auto* node = new BatchBaptizeNode();
    return eng::finishCreate(node, node->init(piece));
}

bool BatchBaptizeNode::init(Equip* piece) {
    if (!eng::Node::init() || !piece) return false;
    m_pieceId = piece->getId();
    const eng::Size size(200, 260);
    setContentSize(size);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", size);
    if (!box) box = eng::Node::create();
    box->setContentSize(size);
    box->setAnchorPoint(eng::Point(0, 0));
    addChild(box);
    std::vector<AddAttrInfo> rows;
    EquipList* equips = EquipList::instance();
    // A candidate holds its id and rolled value; the rest comes from the attribute table, and the
    // rolled value replaces the one in that copy. Rows follow the order of resets().
    for (const ResetInfo& candidate : piece->resets()) {
        AddAttrInfo row = equips->getAddAttrInfo(candidate.id);
        row.value = candidate.value;
        rows.push_back(row);
    }
    m_list = BatchBaptizeAttributeListNode::create();
    if (!m_list) return false;
    // Must come before setChoose(0), or a choice told then would be missed and m_chosen would stay
    // -1.
    m_list->m_batchDelegate = this;
    m_list->setPosition(eng::Point(16, 280));
    m_list->setRes(rows);
    m_list->show();
    addChild(m_list, 1);
    m_list->setChoose(0);
    m_ok = KvButton::getCommonButtonV2(commonText("Ok_2"), 65538, "com_click.wav");
    m_cancel = KvButton::getCommonButtonV2(EquipForgeText::text("pack_89"), 2, "com_click.wav");
    if (!m_ok || !m_cancel) return false;
    m_ok->setPosition(eng::Point(55, 15));
    m_cancel->setPosition(eng::Point(145, 15));
    addChild(m_ok, 2);
    addChild(m_cancel, 2);
    return true;
}

void BatchBaptizeNode::onBatchBaptizeAttributeListSel(BatchBaptizeAttributeItem* item) {
    m_chosen = item ? item->m_index : -1;
}

} // namespace Korvane
