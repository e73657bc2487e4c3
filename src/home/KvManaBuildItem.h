// One building in the expanded management list: name, level, output, a production (or collect)
// button, an upgrade (or finish now) button and the upgrade's progress bar, redrawn every second.
// Holds its node without owning it. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/NodeRGBA.h"

#include <cstdint>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBDManaListDelegate;
class KvBuild;
class KvButton;
class KvSprite;

class KvManaBuildItem : public eng::NodeRGBA, public KvButtonDelegate {
public:
    static KvManaBuildItem* create(KvBDManaListDelegate* delegate);
    bool init() override;
    void setBuild(KvBuild* node);
    void setValue();
    void updateTime();
    void onButtonClick(KvButton* button) override;

    KvBuild* getBuild() const { return m_node; }
    KvButton* getProductButton() const { return m_productButton; }
    KvButton* getUpgradeButton() const { return m_upgradeButton; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getLevelLabel() const { return m_level; }
    eng::LabelTTF* getOutputLabel() const { return m_output; }
    eng::Node* getBar() const { return m_barBack; }
    eng::Node* getBarFill() const { return m_barFill; }

private:
    KvManaBuildItem() = default;
    void showProgress();
    void setLevelText();

    KvBDManaListDelegate* m_delegate = nullptr; // not owned
    KvBuild* m_node = nullptr;                  // not owned: the map layer's
    int8_t m_drawnState = 0;
    eng::LabelTTF* m_name = nullptr; // children
    eng::LabelTTF* m_level = nullptr;
    eng::LabelTTF* m_output = nullptr;
    KvButton* m_productButton = nullptr;
    KvButton* m_upgradeButton = nullptr;
    eng::Node* m_barBack = nullptr;
    eng::Node* m_barFill = nullptr;
};

} // namespace Korvane
