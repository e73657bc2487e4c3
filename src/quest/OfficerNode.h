// The officer rank window's body: the rank and what it grants, the prosperity the next rank needs,
// the rank's officer quests as links, and the promotion, wage and (never shown) supply buttons.
// Rebuilt by the window after every change; owned by its parent. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace Korvane {

class KvButton;
class OfficerTaskDelegate;
class OfficerTaskItem;

class OfficerNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kHeight = 250;

    // Autoreleased, for a window of that width; null when init fails.
    static OfficerNode* create(float windowWidth);
    OfficerNode() = default;
    ~OfficerNode() override;
    using eng::Node::init;
    bool init(float windowWidth);
    void onButtonClick(KvButton* button) override;
    // The wage button follows the player's wage flag.
    void renderWage();
    // The supply button in the wage button's place while the month's supply gifts are not all
    // used, the wage button back (if its feature is open) once they are. No screen calls it.
    void renderSupply();
    // Today's date in the window's digits ("officer_data_%d.png"), month and day, with the lunar
    // date under it ("guide_62" + month + "guide_63" + day). No screen calls it.
    eng::Node* datePart();

    KvButton* getUpButton() const { return m_up; }
    KvButton* getWageButton() const { return m_wage; }
    KvButton* getSupplyButton() const { return m_supply; }
    eng::Node* getTaskHolder() const { return m_taskHolder; }
    const std::vector<OfficerTaskItem*>& getItems() const { return m_items; }
    // The texts right of the rank captions, and the prosperity line, as shown.
    const std::string& getVillageText() const { return m_villageText; }
    const std::string& getOpenText() const { return m_openText; }
    const std::string& getWageText() const { return m_wageText; }
    const std::string& getBoomText() const { return m_boomText; }
    bool isTopRank() const { return m_topRank; }
    // The lunar line of the last datePart.
    const std::string& getLunarText() const { return m_lunarText; }

    OfficerTaskDelegate* m_delegate = nullptr; // not owned: the window

private:
    void rankPart();
    void taskPart();
    eng::Node* caption(const char* key, const eng::Point& at);
    void valueRightOf(eng::Node* caption, const std::string& text, bool topAligned);

    float m_width = 0;
    KvButton* m_up = nullptr; // children
    KvButton* m_wage = nullptr;
    KvButton* m_supply = nullptr;
    eng::Node* m_taskHolder = nullptr;     // child
    eng::Node* m_taskTitle = nullptr;      // child
    eng::Node* m_rightLine = nullptr;      // child
    std::vector<OfficerTaskItem*> m_items; // in the task holder
    std::string m_villageText;
    std::string m_openText;
    std::string m_wageText;
    std::string m_boomText;
    std::string m_lunarText;
    bool m_topRank = false;
};

} // namespace Korvane
