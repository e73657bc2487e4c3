// One drawn tactic in the altar's temporary row: a frame button, the tactic's icon and its name. The
// empty result (id 10001) is drawn faded and cannot be pressed. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;

class TacticalItem : public eng::Node {
public:
    static constexpr int kEmptyResult = 10001;
    static constexpr float kWidth = 36;
    static constexpr float kHeight = 38;

    static TacticalItem* create();

    TacticalItem() = default;
    bool init() override;
    void setRes(int tacticId);
    // A new icon node of the tactic (autoreleased): its looping animation and its pulsing picture.
    eng::Node* getInfoNode() const;
    // The icon of any tactic id; a tactic without a sheet row gets an empty node.
    static eng::Node* getInfoNode(int tacticId);

    int getTacticId() const { return m_id; }
    int getQuality() const { return m_quality; }
    KvButton* getButton() const { return m_button; }

    int m_index = 0; // place in the row

private:
    int m_id = 0;
    int m_quality = 0;
    KvButton* m_button = nullptr; // child
};

} // namespace Korvane
