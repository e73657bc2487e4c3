// The window of one building, opened from its action ring: name, description, type, picture and
// level, the yield at this and the next level, the next level's cost, and the upgrade (or finish now)
// and production (or collect) buttons. It sends nothing itself: the buttons call the map layer through
// KvBuildInfoDelegate, and the layer calls gain, product and uplv after the server's answer and
// updateTime every second. Owned by its parent once shown; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBuild;
class KvBuildId;
class KvBuildInfoDelegate;
class KvBuildOut;
class KvBuildUpdate;
class KvButton;
struct KvBuildAttriRes;

class KvBuildInfoPanel : public KvPanelV2 {
public:
    // Autoreleased; null without a building.
    static KvBuildInfoPanel* create(KvBuild* node, KvBuildInfoDelegate* delegate);
    KvBuildInfoPanel() = default;
    ~KvBuildInfoPanel() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void gain();
    void product();
    void uplv();
    void setLV();
    void updateTime();

    KvBuild* getNode() const { return m_node; }
    KvButton* getUpgradeButton() const { return m_upgradeButton; }
    KvButton* getProductButton() const { return m_productButton; }
    eng::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    eng::LabelTTF* getPeopleLabel() const { return m_peopleLabel; }
    eng::LabelTTF* getProductTime() const { return m_productTime; }
    eng::LabelTTF* getUpgradeTime() const { return m_upgradeTime; }
    eng::LabelTTF* getTypeLabel() const { return m_typeLabel; }
    KvBuildOut* getNowOut() const { return m_nowOut; }
    KvBuildOut* getNextOut() const { return m_nextOut; }
    KvBuildUpdate* getCost() const { return m_cost; }
    // The resources a house needs or a processing building consumes, in their places (null: unknown).
    const std::vector<eng::Node*>& getNeedEntries() const { return m_needs; }
    const KvBuildAttriRes* getNextRecord() const { return m_next; }
    int getShownState() const { return m_shownState; }

    KvBuildInfoDelegate* m_delegate = nullptr; // not owned: the map layer

private:
    // Both buttons off while the run lasts, the product button titled to collect, its time shown.
    void showProducing();
    void addButtons(float W);
    void addHouseNeeds();
    void addProcessNeeds();
    int remaining() const;

    KvBuild* m_node = nullptr;    // one reference
    KvBuildId* m_build = nullptr; // the node's
    int8_t m_shownState = 0;
    eng::LabelTTF* m_levelLabel = nullptr;
    eng::LabelTTF* m_peopleLabel = nullptr;
    eng::LabelTTF* m_typeLabel = nullptr;
    KvButton* m_upgradeButton = nullptr;
    KvButton* m_productButton = nullptr;
    eng::LabelTTF* m_productTime = nullptr;
    eng::LabelTTF* m_upgradeTime = nullptr;
    KvBuildOut* m_nowOut = nullptr;
    KvBuildOut* m_nextOut = nullptr;
    KvBuildUpdate* m_cost = nullptr;
    std::vector<eng::Node*> m_needs;         // children of the content node, or null
    const KvBuildAttriRes* m_next = nullptr; // the home city model's
};

} // namespace Korvane
