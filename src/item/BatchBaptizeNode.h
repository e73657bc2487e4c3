// The content of the batch re-roll dialog: a piece's pending candidates with their ranges, the first
// chosen, and the accept and cancel buttons, whose delegate is the re-roll tab. Main thread only.
#pragma once

#include "item/BatchBaptizeAttributeListDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class BatchBaptizeAttributeListNode;
class Equip;
class KvButton;

class BatchBaptizeNode : public eng::Node, public BatchBaptizeAttributeListDelegate {
public:
    static BatchBaptizeNode* create(Equip* piece);
    void onBatchBaptizeAttributeListSel(BatchBaptizeAttributeItem* item) override;
    using eng::Node::init;
    virtual bool init(Equip* piece);

    BatchBaptizeAttributeListNode* getList() const { return m_list; }
    KvButton* getOkButton() const { return m_ok; }
    KvButton* getCancelButton() const { return m_cancel; }
    // The chosen candidate's row index, -1 for none.
    int getChosen() const { return m_chosen; }

private:
    int m_pieceId = 0;
    BatchBaptizeAttributeListNode* m_list = nullptr; // child
    KvButton* m_ok = nullptr;                        // child
    KvButton* m_cancel = nullptr;                    // child
    int m_chosen = -1;
};

} // namespace Korvane
