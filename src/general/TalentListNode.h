// A row of talent icons, eight to a row at a pitch of (screen width - 157) / 8 (a ninth lands on the
// first place), with one selection frame on the chosen talent. Used by the info page and the recruit
// tip. Caches the icons under its own owner key. Main thread only.
#pragma once

#include "model/TalentInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class TalentItem;
class TaletListDelegate;

class TalentListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kPerRow = 8;

    static TalentListNode* create();
    ~TalentListNode() override;
    bool init() override;
    // Each id without a talent row gives an empty record.
    void setRes(const std::vector<int>& ids);
    void show();
    void setChoose(unsigned char index);
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) { (void)offset; }

    const std::vector<TalentItem*>& getItems() const { return m_items; }
    TalentItem* getCurrent() const { return m_current; }
    eng::Node* getSelection() const { return m_selection; }

    TaletListDelegate* m_delegate = nullptr; // not owned

private:
    void choose(TalentItem* item);

    std::vector<TalentItem*> m_items; // children
    eng::Node* m_selection = nullptr; // child of the list or of the chosen item
    TalentItem* m_current = nullptr;
    std::vector<TalentInfo> m_talents;
};

} // namespace Korvane
