// The count picker of the bag's sell dialog (237 x 146): a title naming the item, the count on an
// input background, four buttons that raise, lower, fill or empty it within 1 and the item's count,
// and OK and Cancel, whose presses go to the listener (not owned). It keeps a copy of the slot's
// position, name and count, not the item. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
struct PackGrid;

class PackSellNode : public eng::Node, public KvButtonDelegate {
public:
    static PackSellNode* create();
    bool init() override;
    void setRes(const PackGrid* slot);

    void onButtonClick(KvButton* button) override;
    virtual void renderTitle();

    // The count the label shows, read back from it as OK sends it.
    int getShownCount() const;
    int getCount() const { return m_count; }
    int getPos() const { return m_pos; }
    int getItemId() const { return m_itemId; }
    const std::string& getItemName() const { return m_name; }
    KvButton* getOkButton() const { return m_ok; }
    KvButton* getCancelButton() const { return m_cancel; }
    KvButton* getAddButton() const { return m_add; }
    KvButton* getCutButton() const { return m_cut; }
    KvButton* getTopButton() const { return m_totop; }
    KvButton* getBottomButton() const { return m_tobottom; }
    eng::LabelTTF* getTitle() const { return m_title; }

    KvButtonDelegate* m_listener = nullptr; // not owned; hears OK and Cancel

protected:
    PackSellNode() = default;
    // Puts the line centred at the top, in place of the last one.
    void showTitle(const std::string& line);

    std::string m_name;

private:
    void showCount();

    KvButton* m_ok = nullptr;              // child
    KvButton* m_cancel = nullptr;          // child
    KvButton* m_add = nullptr;             // child
    KvButton* m_cut = nullptr;             // child
    KvButton* m_totop = nullptr;           // child
    KvButton* m_tobottom = nullptr;        // child
    eng::LabelTTF* m_countLabel = nullptr; // child
    eng::LabelTTF* m_title = nullptr;      // child
    int m_pos = 0;
    int m_itemId = 0;
    int m_max = 1;
    int m_count = 1;
};

} // namespace Korvane
