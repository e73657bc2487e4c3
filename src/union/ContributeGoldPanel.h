// The signet contribution window: the current and next signet level side by side, the signet bar
// and the three contributions of the union_vip_prop sheet, each allowed by the player's VIP level
// and the contributions the VIP row leaves. Takes the union model's listener slot when built and
// lets go of it only if it still holds it; leaves the request channel when destroyed. Main thread
// only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/UnionDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class ContributeGoldPanel : public KvPanelV2,
                            public KvHttpPost1Delegate,
                            public KvDialogDelegate,
                            public UnionDelegate {
public:
    ~ContributeGoldPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onUnionSel(unsigned char code) override;

    void initDesc();
    void initVipNum();
    void renderDesc();
    void resetVipNum();
    void renderVipNum();
    void renderExp();
    void onConfirmClick(int kind);
    void contributeGold();

    int getUseNum() const { return m_useNum; }
    int getPending() const { return m_pending; }
    // Kinds 1 to 3.
    KvButton* getButton(int kind) const { return kind >= 1 && kind <= 3 ? m_buttons[kind - 1] : nullptr; }
    eng::LabelTTF* getExpLabel(int kind) const {
        return kind >= 1 && kind <= 3 ? m_expLabels[kind - 1] : nullptr;
    }
    eng::LabelTTF* getBarLabel() const { return m_barLabel; }
    eng::Node* getBarFill() const { return m_fill; }
    eng::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    eng::LabelTTF* getLeftProgress() const { return m_leftProgress; }
    eng::Node* getRightColumn() const { return m_right; }
    eng::Node* getMaxPicture() const { return m_maxPic; }
    // The "union_59" lines shown in the left (0) or right (1) column.
    int moneyLinesShown(int column) const;

private:
    struct Column {
        eng::Node* node = nullptr;
        eng::LabelTTF* value1 = nullptr;
        eng::LabelTTF* value2 = nullptr;
        eng::LabelTTF* members = nullptr;
        std::vector<eng::LabelTTF*> money;
        float lineX = 0;
    };
    eng::Node* makeColumn(Column& column, const char* c1, const char* c2, const char* c3,
                          const eng::Point& at);
    void fillLines(Column& column, const struct UnionVipInfo& row);

    KvButton* m_buttons[3] = {};
    eng::LabelTTF* m_expLabels[3] = {};
    eng::LabelTTF* m_prestigeLabels[3] = {};
    Column m_leftCol;
    Column m_rightCol;
    eng::Node* m_right = nullptr;
    eng::Node* m_maxPic = nullptr;
    eng::LabelTTF* m_levelLabel = nullptr;
    eng::LabelTTF* m_leftProgress = nullptr;
    eng::LabelTTF* m_barLabel = nullptr;
    eng::Node* m_fill = nullptr;
    float m_barWidth = 0;
    int m_useNum = 0;
    int m_pending = 0;
};

} // namespace Korvane
