// One row of the union list: signet, mark, name, country, owner, level, members and the apply or
// withdraw button (neither for a full union). Owned by its list; main thread only.
#pragma once

#include "union/WaitUnion.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;

class ApplyUnionItem : public eng::Node {
public:
    static constexpr float kHeight = 32;

    static ApplyUnionItem* create();
    bool init() override;
    void setRes(const WaitUnion& row);
    // The apply button when not applied, the withdraw button when applied, none for a full union.
    void changState();

    const WaitUnion& getRes() const { return m_row; }
    KvButton* getApplyButton() const { return m_apply; }
    KvButton* getCancelButton() const { return m_cancel; }

private:
    WaitUnion m_row;
    KvButton* m_apply = nullptr;  // child
    KvButton* m_cancel = nullptr; // child
};

} // namespace Korvane
