// One card of the soldier arms strip: the kind's picture (grey while not owned), its prestige need and
// either the owned mark or the unlock button. Points at the kind the soldier model owns. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
struct SoldierModel;

class KvArmsNode : public eng::Node {
public:
    static KvArmsNode* create(SoldierModel* kind);
    using eng::Node::init;
    bool init(SoldierModel* kind);
    // The kind is owned from now on: colour, the mark, no unlock button.
    void unLock();

    SoldierModel* getKind() const { return m_kind; }
    KvButton* getPictureButton() const { return m_picture; }
    KvButton* getUnlockButton() const { return m_unlock; }
    eng::Node* getOwnedMark() const { return m_owned; }
    eng::Node* getGrey() const { return m_grey; }

private:
    KvButton* m_picture = nullptr;  // child
    eng::Node* m_grey = nullptr;    // child, null for owned kinds or without the picture
    KvButton* m_unlock = nullptr;   // child
    eng::Node* m_owned = nullptr;   // child, may be null
    SoldierModel* m_kind = nullptr; // not owned
};

} // namespace Korvane
