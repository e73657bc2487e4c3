// The building catalogue: four tabs (livelihood, resource, processing, beautify), the grid of the
// tab's kinds, and for the selected kind its drawing, description, build time, required level and
// resources with a "Create" button that hands the kind to the map layer and closes the window. A kind
// above the player's level answers "Create" with the required-level dialog. Owned by its parent once
// shown; main thread only.
#pragma once

#include "home/KvCateListDelegate.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvCateList;
class KvCatePanelDelegate;
class KvSprite;
struct KvBuildRes;

class KvCatePanel : public KvPanelV2, public KvCateListDelegate {
public:
    static constexpr int kTabs = 4;
    static constexpr int kLevelDialogZ = 10002;

    // Autoreleased. tab: a kind's build_list id to open on (its tab, preselected), a tab number, or 0.
    static KvCatePanel* create(int tab, KvCatePanelDelegate* delegate);
    KvCatePanel() = default;
    ~KvCatePanel() override;
    using KvPanelV2::init;
    bool init(int tab);

    void getGuideItem(int id);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onCateListSel(KvCateItem* item) override;

    KvCateList* getList() const { return m_list; }
    KvButton* getTab(int i) const { return i >= 0 && i < kTabs ? m_tabs[i] : nullptr; }
    KvButton* getCreateButton() const { return m_createButton; }
    KvSprite* getDrawing() const { return m_drawing; }
    eng::LabelTTF* getDescription() const { return m_description; }
    eng::Node* getRequirements() const { return m_requirements; }
    int getCurrentTab() const { return m_tab; }
    int getGuideState() const { return m_guide; }
    KvBuildRes* getShown() const { return m_shown; }

    KvCatePanelDelegate* m_delegate = nullptr; // not owned: the map layer

private:
    void showTab(int tab);
    void showRequirements(KvBuildRes* kind);

    KvCateList* m_list = nullptr; // child of the content node
    KvButton* m_tabs[kTabs] = {nullptr, nullptr, nullptr, nullptr};
    KvSprite* m_drawing = nullptr;          // child of the content node
    eng::LabelTTF* m_description = nullptr; // child of the content node
    KvButton* m_createButton = nullptr;     // child of the content node, made on the first selection
    eng::Node* m_requirements = nullptr;    // child of the content node
    int m_tab = 0;
    KvBuildRes* m_preselect = nullptr; // the home city model's
    KvBuildRes* m_shown = nullptr;     // the selected kind
    // 0 none, 1 waiting for the first selection, 2 selection made.
    int m_guide = 0;
};

} // namespace Korvane
