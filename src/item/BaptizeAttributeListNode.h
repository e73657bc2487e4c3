// The re-roll tab's attribute list: one row per attribute, 25 px apart, rebuilt by every show; the
// chosen row's check box is ticked (hidden boxes never are). The batch dialog's list derives from it
// with its own rows and delegate. Main thread only.
#pragma once

#include "item/CheckedRows.h"
#include "model/AddAttrInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class BaptizeAttributeItem;
class BaptizeAttributeListDelegate;

class BaptizeAttributeListNode : public eng::Node, public KvButtonDelegate {
public:
    static BaptizeAttributeListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show();
    void setRes(const std::vector<AddAttrInfo>& rows) { m_rows = rows; }
    // Negative clears the choice; otherwise clamped to the last row, then resetChoose.
    void setChoose(int index);
    void resetChoose();

    const std::vector<BaptizeAttributeItem*>& getItems() const { return m_choice.rows(); }
    BaptizeAttributeItem* getCurrent() const { return m_choice.current(); }
    int getIndex() const { return m_choice.index(); }

    BaptizeAttributeListDelegate* m_delegate = nullptr; // not owned

protected:
    virtual BaptizeAttributeItem* makeItem() const;
    virtual float pitch() const { return 25; }
    virtual void tell(BaptizeAttributeItem* item);

private:
    std::vector<AddAttrInfo> m_rows;
    CheckedRows<BaptizeAttributeItem> m_choice; // the row nodes, children
};

} // namespace Korvane
