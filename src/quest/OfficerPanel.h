// The officer rank window: the player's rank and what it grants, the prosperity the next rank needs,
// the rank's officer quests, promotion (command 103, only once no officer quest of the rank is
// open) and the daily wage (226). Opened over the main menu or the home city's menu; owned by its
// parent. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/MainErrandInfo.h"
#include "model/OfficerTaskListDelegate.h"
#include "quest/OfficerTaskDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollLayerDelegate.h"

namespace Korvane {

class KvButton;
class OfficerNode;

class OfficerPanel : public KvPanelV2,
                     public KvScrollLayerDelegate,
                     public KvHttpPost1Delegate,
                     public OfficerTaskListDelegate,
                     public OfficerTaskDelegate {
public:
    static constexpr int kCloseGuideId = 205018;
    static constexpr int kTasksGuideId = 205052;
    static constexpr int kGuideSub = 15;

    OfficerPanel();
    ~OfficerPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;

    // The officer quests changed (6000): rebuilt.
    void onOfficerTaskSel(unsigned code) override;
    // A quest link: a done quest is claimed (218), an open one shown in the quest dialog.
    void onOfficerTaskSel(OfficerTaskItem* item) override;
    void onScrollPageChanged(int page) override;
    void onHttpPostBack(PostInfo* info) override;

    void upOfficerLv();
    void getWage();
    void getHandler();
    void resetNode();

    OfficerNode* getNode() const { return m_node; }
    const MainErrandInfo& getSelected() const { return m_selected; }
    // The text the last accepted reply floated.
    const std::string& getFloatText() const { return m_floatText; }

private:
    void afterAction();
    void announce(const std::string& text, int size, const eng::Color3B& color);

    MainErrandInfo m_selected;
    OfficerNode* m_node = nullptr; // in the content
    KvButton* m_up = nullptr;      // the node's
    KvButton* m_wage = nullptr;
    KvButton* m_supply = nullptr;
    bool m_shown = false;
    bool m_guideDone = false;
    std::string m_floatText;
};

} // namespace Korvane
