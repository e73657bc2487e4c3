// One of a general's six tactic slots on the soul page: a frame button, a lock over it while the slot is
// closed, and the icon of the tactic it holds. The tactic is the tactics model's. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class TacticalModel;

class GeneralSoulItem : public eng::Node {
public:
    static GeneralSoulItem* create(int slot);

    GeneralSoulItem() = default;
    using eng::Node::init;
    bool init(int slot);
    void setEnabled(bool open);
    bool enabled() const;
    void clear();
    void setRes(TacticalModel* tactic);

    int getSlot() const { return m_slot; }
    TacticalModel* getTactic() const { return m_tactic; }
    KvButton* getButton() const { return m_button; }
    eng::Node* getIcon() const { return m_icon; }

    int m_gId = 0;

private:
    int m_slot = 0;
    TacticalModel* m_tactic = nullptr; // the tactics model's
    KvButton* m_button = nullptr;      // child
    eng::Node* m_lock = nullptr;       // child
    eng::Node* m_icon = nullptr;       // child
};

} // namespace Korvane
