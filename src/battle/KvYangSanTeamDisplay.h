// The member page of the team campaign: one row per team position, the corps view of the selected
// row, and the leader's moves, removals, invitation and start. Each quiet poll lays the rows out
// again; auto-fight starts the battle once, on the first poll that finds the team full.
#pragma once

#include "battle/KvYangSanFlatNodeDelegate.h"
#include "model/YangSanModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
class KvYangSanDisplay;
class KvYangSanFlatNode;
class KvYangSanTeamDisplayDelegate;
class CropModel;
struct YangSanModel;

class KvYangSanTeamDisplay : public eng::Node,
                             public KvButtonDelegate,
                             public KvYangSanFlatNodeDelegate,
                             public YangSanModelListDelegate {
public:
    // Autoreleased; null when the page cannot be built.
    static KvYangSanTeamDisplay* create();
    ~KvYangSanTeamDisplay() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onYangSanFlatSel(int row) override;
    void onYangSanFlatRemove() override;
    void onYangSanFlatUp() override;
    void onYangSanFlatDown() override;
    void quitTeamBack() override;
    void randInviteBack() override { array(true); }
    void removeMemBack() override { array(true); }
    void changePosBack() override { array(false); }

    void show(YangSanModel* stage);
    // Lays the members out by position; the selection goes to the player's row or the remembered one.
    void array(bool selectOwn);
    // One answer of the quiet poll.
    void update5Sec(bool changed);

    KvYangSanFlatNode* getRow(int i) const { return m_rows[i < 0 || i > 2 ? 0 : i]; }
    KvYangSanDisplay* getDisplay() const { return m_display; }
    eng::LabelTTF* getTitle() const { return m_title; }
    int getSelectedRow() const { return m_selected; }
    bool autoFightFired() const { return m_autoFired; }

    KvYangSanTeamDisplayDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanTeamDisplay() = default;
    const CropModel* selectedSlot() const;

    KvYangSanFlatNode* m_rows[3] = {nullptr, nullptr, nullptr}; // children
    KvYangSanDisplay* m_display = nullptr;                      // child
    eng::Node* m_selection = nullptr;                           // child of a row
    eng::LabelTTF* m_title = nullptr;                           // child
    int m_selected = 0;
    int m_remembered = 0;
    // Set once auto-fight asked for the battle; the page is gone before a second poll may ask again.
    bool m_autoFired = false;
};

} // namespace Korvane
