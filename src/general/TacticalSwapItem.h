// One tactic of the swap list: its name, effects and what a swap requires, with a swap button that asks
// first and sends command 62. The item keeps itself alive while its reply rebuilds the list it sits in,
// and withdraws its requests when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/TacticalInfo.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class TacticalSwapItem : public eng::Node,
                         public KvButtonDelegate,
                         public KvDialogDelegate,
                         public KvHttpPost1Delegate {
public:
    static constexpr int kSwapTag = 1;
    static constexpr float kHeight = 36;

    static TacticalSwapItem* create();

    TacticalSwapItem() = default;
    ~TacticalSwapItem() override;
    bool init() override;
    void setRes(const TacticalInfo& row);
    void render();
    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;

    // The effects line: each effect's name and value followed by two blanks, or the intro without any.
    static std::string effectsText(const TacticalInfo& row);
    // The requirement line; empty when the swap takes no props.
    static std::string requirementText(const TacticalInfo& row);

    const TacticalInfo& getRow() const { return m_row; }
    KvButton* getSwapButton() const { return m_swap; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getEffectsLabel() const { return m_effects; }
    eng::LabelTTF* getRequirementLabel() const { return m_need; }

private:
    TacticalInfo m_row;
    KvButton* m_swap = nullptr;         // child
    eng::LabelTTF* m_name = nullptr;    // child
    eng::LabelTTF* m_effects = nullptr; // child
    eng::LabelTTF* m_need = nullptr;    // child
};

} // namespace Korvane
