// One slot of the soul page's tactic store: an icon button (off while the slot is empty), the tactic's
// icon with its name and level, and in merge mode a check overlay with a check box. Caches the tactic
// effect sheet under itself. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvCheckBox;
class TacticalModel;
struct TacticalGrid;

class GeneralPSoulItem : public eng::Node {
public:
    static GeneralPSoulItem* create();

    GeneralPSoulItem();
    ~GeneralPSoulItem() override;
    bool init() override;
    // Shows the slot's tactic (none for an empty slot); the overlay shows only in merge mode.
    void setRes(TacticalGrid* grid, bool merging);
    void clear();
    void showOverlay(bool shown);
    bool isTicked() const { return m_ticked; }
    void setTicked(bool ticked);
    // Whether the check box can be ticked (false once two others are).
    void setTickable(bool tickable);

    TacticalGrid* getGrid() const { return m_grid; }
    TacticalModel* getTactic() const;
    KvButton* getButton() const { return m_button; }
    KvButton* getOverlay() const { return m_overlay; }
    eng::Node* getCheck() const { return m_check; }

private:
    TacticalGrid* m_grid = nullptr; // the tactics model's
    KvButton* m_button = nullptr;   // child
    KvButton* m_overlay = nullptr;  // child
    eng::Node* m_check = nullptr;   // child of the overlay
    eng::Node* m_mark = nullptr;    // child of the check
    eng::Node* m_icon = nullptr;    // child
    eng::Node* m_name = nullptr;    // child
    bool m_ticked = false;
};

} // namespace Korvane
