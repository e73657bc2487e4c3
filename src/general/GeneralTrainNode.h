// Page 4 of the generals window, training: six positions on two pages, bought and levelled with
// gold, each holding one general that gains experience while time passes; coin and gold trainings
// for every occupied position and a chain that collects each one's banked experience. The page takes
// no general from the window. Records are matched to positions by their "pos", whatever the order of
// the server's list. Withdraws its requests, leaves the generals model and releases its sheet when
// destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralSelectDelegate.h"
#include "general/GeneralTrianPosSelDelegate.h"
#include "general/TrainInfo.h"
#include "model/GeneralListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralListModel;
class GeneralTrianPos;
class KvXScrollLayer;

class GeneralTrainNode : public eng::Node,
                         public KvButtonDelegate,
                         public GeneralSelectDelegate,
                         public GeneralTrianPosSelDelegate,
                         public KvScrollLayerDelegate,
                         public KvDialogDelegate,
                         public KvHttpPost1Delegate,
                         public GeneralListDelegate {
public:
    static constexpr int kPositions = 6;
    static constexpr int kGoldTag = 3;

    GeneralTrainNode();
    ~GeneralTrainNode() override;
    bool init() override;

    // The general list of a training command: "g_ids[]=" and each occupied position's general in
    // position order.
    static std::string generalList(const std::vector<TrainInfo>& records);

    void onGeneralSel(unsigned char code) override;
    void onGeneralSelect(GeneralModel* general) override;
    void onTrianPosSel(TrianPosInfo info) override;
    void onScrollPageChanged(int page) override;
    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;
    void render();

    using eng::Node::getPosition;
    GeneralTrianPos* getPosition(int pos) const;
    const std::vector<TrainInfo>& getRecords() const { return m_records; }
    int getSelected() const { return m_selected; }
    int getPage() const { return m_page; }
    int getChainIndex() const { return m_chain; }
    KvButton* getCoinButton() const { return m_coin; }
    KvButton* getGoldButton() const { return m_gold; }
    KvButton* getCollectButton() const { return m_collect; }
    KvButton* getLeftArrow() const { return m_left; }
    KvButton* getRightArrow() const { return m_right; }
    KvButton* getHelpButton() const { return m_help; }
    KvButton* getChangeButton() const { return m_change; }
    eng::Node* getCoinBadge() const { return m_coinBadge; }
    eng::Node* getGoldBadge() const { return m_goldBadge; }
    eng::LabelTTF* getCoinCount() const { return m_coinCount; }
    eng::LabelTTF* getGoldCount() const { return m_goldCount; }
    // The last experience message and the height below the centre it started at.
    const std::string& getLastMessage() const { return m_lastMessage; }
    float getLastMessageDrop() const { return m_lastDrop; }

private:
    TrainInfo* recordAt(int pos);
    int occupied() const;
    void requestInfo();
    void sendTrain(int type);
    void collectFrom(int index);
    void showCounters();
    void showExp(int gId, int exp, float drop);
    void select(int pos);

    std::vector<GeneralTrianPos*> m_positions; // children of the pager, in position order
    std::vector<TrainInfo> m_records;          // as last received, in the server's order
    int m_selected = 0;                        // position number, 0 for none
    int m_picking = 0;                         // position the picker is open for
    int m_trainType = 0;                       // 1 gold, 2 coin
    int m_chain = 0;                           // position index of the collect chain
    int m_emptying = -1;                       // position index being emptied
    int m_page = 0;
    GeneralListModel* m_model = nullptr;
    KvXScrollLayer* m_pager = nullptr;
    KvButton* m_left = nullptr;
    KvButton* m_right = nullptr;
    KvButton* m_coin = nullptr;
    KvButton* m_gold = nullptr;
    KvButton* m_collect = nullptr;
    KvButton* m_help = nullptr;
    KvButton* m_change = nullptr;
    eng::Node* m_coinBadge = nullptr;
    eng::Node* m_goldBadge = nullptr;
    eng::LabelTTF* m_coinCount = nullptr;
    eng::LabelTTF* m_goldCount = nullptr;
    std::string m_lastMessage;
    float m_lastDrop = 0;
};

} // namespace Korvane
