// One of the six training positions of the training page: locked (shows the VIP level it needs),
// buyable (shows its price), owned (level 1 and up to the VIP's limit), empty or holding a general
// whose banked and estimated experience it shows. Buying (35) and levelling (39) are its own
// requests, withdrawn when it is destroyed; everything else it reports to the page. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralTrianPosSelDelegate.h"
#include "general/TrainInfo.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralImgItem;
class GeneralModel;
class KvSprite;

class GeneralTrianPos : public eng::Node,
                        public KvButtonDelegate,
                        public KvDialogDelegate,
                        public KvHttpPost1Delegate {
public:
    static constexpr int kBuyTag = 1;
    static constexpr int kLevelTag = 2;

    GeneralTrianPos() = default;
    ~GeneralTrianPos() override;
    bool init() override;

    // The estimate of a record's experience: banked plus the rate times the minutes counted since the
    // start, up to the VIP's minute limit. Minutes and limit never go below 0; 64-bit throughout.
    static long long estimateExp(const TrainInfo& info, int officer, int vipTrainTime, int serverTime);

    void setPos(int pos);
    void setIsOwn(bool own);
    void setIsLock(bool lock);
    void setIsCanBuy(bool canBuy);
    void setLv(int lv);
    void setMax_lv(int maxLv);
    void setG_id(int gId);
    void setDesc(const std::string& desc);
    void setTrainInfo(const TrainInfo& info);
    void setPrice(int gold) { m_price = gold; }
    void selected();
    void unselected();
    void render();
    int getCurrentExp() const;
    // Whether the general has reached "general_max_lv"; offered, called by nobody.
    bool isGeneralMaxLv() const;

    int pos() const { return m_pos; }
    int g_id() const { return m_gId; }
    int lv() const { return m_lv; }
    int max_lv() const { return m_maxLv; }
    bool isOwn() const { return m_own; }
    bool isLock() const { return m_lock; }
    bool isCanBuy() const { return m_canBuy; }
    bool isSelected() const { return m_selected; }
    const std::string& desc() const { return m_desc; }
    int price() const { return m_price; }
    const TrainInfo& trainInfo() const { return m_info; }
    GeneralModel* getGeneral() const { return m_general; }
    GeneralImgItem* getImgItem() const { return m_img; }

    KvButton* getSelectButton() const { return m_selectButton; }
    KvButton* getChooseButton() const { return m_choose; }
    KvButton* getAwayButton() const { return m_away; }
    KvButton* getAddButton() const { return m_add; }
    KvButton* getBuyButton() const { return m_buy; }
    KvButton* getUpButton() const { return m_up; }
    eng::Node* getLockLayer() const { return m_lockLayer; }
    eng::Node* getOwnLayer() const { return m_ownLayer; }
    eng::Node* getLevelLayer() const { return m_levelLayer; }
    eng::Node* getExpGroup() const { return m_expGroup; }
    eng::LabelTTF* getExpLabel() const { return m_expLabel; }
    eng::LabelTTF* getTrainExpLabel() const { return m_trainExp; }
    eng::LabelTTF* getDescLabel() const { return m_descLabel; }
    // The bar's share of its full width, 0..1.
    float getBarRatio() const { return m_barRatio; }
    const std::string& getBadgeFrame() const { return m_badgeFrame; }

    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;

    GeneralTrianPosSelDelegate* m_delegate = nullptr; // not owned, the page

private:
    void report(int code);
    void updateModel();
    void askOrSend(int tag, const std::string& question);
    void send(int tag);

    int m_pos = 0;
    int m_lv = 0;
    int m_maxLv = 0;
    bool m_own = false;
    bool m_lock = true;
    bool m_canBuy = false;
    bool m_selected = false;
    bool m_hasInfo = false;
    int m_gId = 0;
    int m_price = 0;
    float m_barRatio = 0;
    std::string m_desc;
    std::string m_badgeFrame = "general_trail_lv0.png";
    TrainInfo m_info;
    GeneralModel* m_general = nullptr;  // not owned, the generals model's
    GeneralImgItem* m_img = nullptr;    // child of the own layer
    KvSprite* m_frame = nullptr;        // child
    KvButton* m_selectButton = nullptr; // child
    KvButton* m_choose = nullptr;       // child
    KvButton* m_away = nullptr;         // child
    eng::Node* m_lockLayer = nullptr;   // child
    KvButton* m_buy = nullptr;          // child of the lock layer
    eng::LabelTTF* m_descLabel = nullptr;
    eng::Node* m_ownLayer = nullptr; // child
    KvButton* m_add = nullptr;       // child of the own layer
    eng::Node* m_levelLayer = nullptr;
    KvSprite* m_badge = nullptr;
    KvButton* m_up = nullptr;
    eng::Node* m_expGroup = nullptr; // child: bar, its background and the two labels
    eng::Node* m_bar = nullptr;
    eng::LabelTTF* m_expLabel = nullptr;
    eng::LabelTTF* m_trainExp = nullptr;
};

} // namespace Korvane
