// The zone list: fetches the zones from the account web service's server-list script, shows the
// zone last used in a row of its own with the role kept there and the other zones four to a page,
// and hands the chosen zone to its delegate, which stores it. Owned by the running scene; a late
// server-list reply after it closed reaches nobody. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "home/ZoneInfo.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollLayerDelegate.h"

#include <vector>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvClipLayer;
class KvColorLabel;
class KvSprite;
class KvXScrollLayer;
class KvZoneButton;
class KvZoneDelegate;

class KvZonePanel : public KvPanelV2, public KvScrollLayerDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kZonesPerPage = 4;

    // The account name is not used; the zone list is the same for every account.
    static KvZonePanel* create(const char* account);
    using KvPanelV2::init;
    bool init(const char* account);
    ~KvZonePanel() override;

    void onButtonClick(KvButton* button) override;
    void onScrollPageChanged(int page) override;
    void onSevListBack(bool ok, const char* text) override;
    void showSel();

    const std::vector<ZoneInfo>& getLastUsed() const { return m_lastUsed; }
    const std::vector<ZoneInfo>& getOthers() const { return m_others; }
    const std::vector<KvZoneButton*>& getLastUsedButtons() const { return m_lastButtons; }
    const std::vector<KvZoneButton*>& getOtherButtons() const { return m_otherButtons; }
    KvZoneButton* getSelected() const { return m_selected; }
    KvButton* getEnterButton() const { return m_enterButton; }
    KvButton* getLeftArrow() const { return m_left; }
    KvButton* getRightArrow() const { return m_right; }
    KvXScrollLayer* getPager() const { return m_pager; }
    KvColorLabel* getRoleLabel() const { return m_roleLabel; }
    eng::LabelTTF* getNoRoleLabel() const { return m_noRoleLabel; }
    int getPageCount() const { return m_pages; }
    eng::Node* getListBox() const { return m_listBox; }
    eng::Node* getInfoBox() const { return m_infoBox; }
    // "set_title_2.png" over the last-used row, "set_title_1.png" over the other zones; null
    // without the art.
    KvSprite* getLastTitle() const { return m_lastTitle; }
    KvSprite* getOthersTitle() const { return m_othersTitle; }

    KvZoneDelegate* m_zoneDelegate = nullptr; // not owned

private:
    KvZonePanel() = default;
    void build();
    void select(KvZoneButton* button);
    float buttonWidth() const;

    std::vector<ZoneInfo> m_lastUsed;
    std::vector<ZoneInfo> m_others;
    std::vector<KvZoneButton*> m_lastButtons;  // children of the last-used row
    eng::Node* m_listBox = nullptr;            // child of the content
    eng::Node* m_infoBox = nullptr;            // child of the list box
    KvSprite* m_lastTitle = nullptr;           // child of the list box
    KvSprite* m_othersTitle = nullptr;         // child of the list box
    KvColorLabel* m_roleLabel = nullptr;       // child of the info box
    KvColorLabel* m_officerLabel = nullptr;    // child of the info box
    eng::LabelTTF* m_noRoleLabel = nullptr;    // child of the info box
    KvButton* m_enterButton = nullptr;         // child of the list box
    KvXScrollLayer* m_pager = nullptr;         // child of the clip layer
    KvClipLayer* m_clip = nullptr;             // child of the list box
    std::vector<KvZoneButton*> m_otherButtons; // children of the pages
    KvZoneButton* m_selected = nullptr;        // one of the buttons above
    KvButton* m_left = nullptr;                // child of the list box
    KvButton* m_right = nullptr;               // child of the list box
    std::vector<ZoneInfo> m_all;
    eng::Node* m_lastRow = nullptr; // child of the list box
    int m_pages = 0;
};

} // namespace Korvane
