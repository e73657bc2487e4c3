// Tab 1 of the forging window: turns a piece into the next-quality row of its line (command 17). It
// shows the piece now and after, the enhancement the upgrade needs and the materials with the amounts
// held. The material check runs one material at a time, last first, and waits for a resource amount
// the server has not sent yet (command 48); every later coin or resource change (136) runs it again.
// Keeps the piece by id. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/NeedInfo.h"
#include "item/NeedListDelegate.h"
#include "model/ComposeInfo.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <set>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class Equip;
class EquipFindTip;
class KvButton;
class NeedListNode;

class ComposeNode : public eng::Node,
                    public NeedListDelegate,
                    public KvButtonDelegate,
                    public KvHttpPost1Delegate,
                    public ResourceListDelegate {
public:
    static constexpr int kTopQuality = 5;

    static ComposeNode* create();
    ~ComposeNode() override;
    bool init() override;
    void onNeedListSel(NeedItem* item) override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onResourceListSel(unsigned char code) override;

    void setRes(Equip* piece);
    void onEquipAttrChange();

    Equip* getPiece() const;
    KvButton* getButton() const { return m_button; }
    NeedListNode* getNeedList() const { return m_needList; }
    EquipFindTip* getFindTip() const { return m_findTip; }
    // 0 now, 1 after: the name, enhancement and attribute lines.
    eng::LabelTTF* getName(int box) const { return m_names[box]; }
    eng::LabelTTF* getEnhance(int box) const { return m_enhances[box]; }
    eng::LabelTTF* getAttr(int box) const { return m_attrs[box]; }
    eng::Node* getPicture(int box) const { return m_pictures[box]; }
    bool isAllEnough() const { return m_allEnough; }
    bool isChecking() const { return m_waiting != 0; }

private:
    void renderMaxQuality();
    void renderReachLvCompose(const ComposeInfo& row);
    void renderOldEquip();
    void renderNewEquip(const ComposeInfo& row);
    void clearNewEquip();
    void checkNeedInfo(const std::vector<NeedInfo>& materials);
    void beginCheck();
    void judge(int held, int needed);
    void setButton();
    void onCompose();
    void setPicture(int box, const std::string& frame);

    int m_pieceId = 0;
    eng::Node* m_frames[2] = {nullptr, nullptr};       // children
    eng::Node* m_pictures[2] = {nullptr, nullptr};     // children, or null
    eng::LabelTTF* m_names[2] = {nullptr, nullptr};    // children
    eng::LabelTTF* m_enhances[2] = {nullptr, nullptr}; // children
    eng::LabelTTF* m_attrs[2] = {nullptr, nullptr};    // children
    KvButton* m_button = nullptr;                      // child
    NeedListNode* m_needList = nullptr;                // child, or null
    std::vector<NeedInfo> m_materials;                 // the row's, for a rerun
    std::vector<NeedInfo> m_toCheck;
    NeedInfo m_checking;
    int m_waiting = 0;     // the resource id whose amount the check waits for
    std::set<int> m_known; // resources whose amount the server sent since the tab opened
    int m_needEnhanced = 0;
    bool m_allEnough = true;
    EquipFindTip* m_findTip = nullptr; // retained while open
};

} // namespace Korvane
