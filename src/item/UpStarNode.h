// Tab 2 of the forging window: lists a piece's star slots (qualities 2 to 5) with the value each adds,
// the next slot to open, and raises the chosen slot by one level (command 18); the server decides
// success. Keeps the piece by id. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/UpStarListDelegate.h"
#include "item/UpStartItemInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class Equip;
class EquipFindTip;
class KvButton;
class UpStarListNode;

class UpStarNode : public eng::Node,
                   public UpStarListDelegate,
                   public KvHttpPost1Delegate,
                   public KvButtonDelegate {
public:
    static UpStarNode* create();
    ~UpStarNode() override;
    bool init() override;
    void onUpStartListSel(UpStarItem* item, bool material) override;
    void onHttpPostBack(PostInfo* info) override;
    void onButtonClick(KvButton* button) override;

    void setRes(Equip* piece);
    void onEquipAttrChange();

    // The largest level of a star quality among the type's rows; 0 when none.
    static int getEquipUpStarMax(int type, int quality);
    // value() of the first row with the largest level of that quality; 0 when none.
    static int getEquipUpStarMaxValue(int type, int quality);
    // The first row of that quality and level, or an empty row (id 0).
    static UpStarInfo getUpStartCurLvInfo(int quality, int lv, const std::vector<UpStarInfo>& rows);
    // The list entries of a piece: its opened slots, the first slot to open, empty rows trimmed.
    static std::vector<UpStartItemInfo> groupUpStartForCurEquip(const Equip& piece);
    // The kept row when choosable, else the first choosable one, else -1.
    static int getIndex(const std::vector<UpStartItemInfo>& entries, int kept);

    Equip* getPiece() const;
    UpStarListNode* getList() const { return m_list; }
    KvButton* getUpButton() const { return m_up; }
    KvButton* getFinalButton() const { return m_final; }
    eng::LabelTTF* getName() const { return m_name; }
    const UpStartItemInfo& getChosen() const { return m_chosen; }
    EquipFindTip* getFindTip() const { return m_findTip; }

private:
    void renderUnUpStar();
    void renderAbleUpStar();
    void getUpStartInfoResult();
    void renderProbality();
    void onConfirmUpStart();

    int m_pieceId = 0;
    eng::Node* m_frame = nullptr;    // child
    eng::Node* m_picture = nullptr;  // child, or null
    eng::Node* m_box = nullptr;      // child
    eng::LabelTTF* m_name = nullptr; // child
    KvButton* m_up = nullptr;        // child
    KvButton* m_final = nullptr;     // child
    UpStartItemInfo m_chosen;
    bool m_hasChosen = false;
    UpStarListNode* m_list = nullptr;  // child, or null
    EquipFindTip* m_findTip = nullptr; // retained while kept
};

} // namespace Korvane
