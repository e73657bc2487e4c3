// The world map's HUD over the map: the player's flag, feats, medals, action points with their buy
// button, wins, the cities the country may still take today, the active war-prop effects, the
// war-prop drawer, the post prop that heals an own city, the five buttons of the world's panels, help
// and the way back. It sends the action purchase (114), the heal (149) and the props commands (139,
// 140, 145 to 147). Owned by the scene; main thread only; replies for a destroyed HUD are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/ResourceListDelegate.h"
#include "model/UserDataDelegate.h"
#include "ui/KvCheckBoxDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvMenuLayer.h"
#include "union/KvFriendDelegate.h"
#include "world/PropData.h"
#include "world/PropEffectData.h"
#include "world/PropListDelegate.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class CountryPropTip;
class KvCheckBox;
class KvStrokeLabel;
class PropItem;
class PropNode;
class WorldUIDelegate;

class WorldUI : public KvMenuLayer,
                public KvFriendDelegate,
                public ResourceListDelegate,
                public KvHttpPost1Delegate,
                public KvDialogPanelDelegate,
                public UserDataDelegate,
                public KvCheckBoxDelegate,
                public PropListDelegate {
public:
    // Dialog tags.
    static constexpr int kBuyActionDialog = 1;
    // Confirmations of clearing the march's wait (115) and of refilling the hit points (117).
    static constexpr int kClearMoveDialog = 2;
    static constexpr int kGetHpDialog = 3;
    static constexpr int kRefreshPropsDialog = 6;
    static constexpr int kBuyGridDialog = 7;
    static constexpr int kUsePropDialog = 8;
    static constexpr float kDrawerMove = 0.2f;
    // The feature buttons, left to right.
    static constexpr std::size_t kRecordButton = 0;
    static constexpr std::size_t kPrestigeButton = 1;
    static constexpr std::size_t kHistoryButton = 2;
    static constexpr std::size_t kLotteryButton = 3;
    static constexpr std::size_t kTitlesButton = 4;
    // The bits of a HUD state: the conquest node and the back button shown.
    static constexpr int kStateConquest = 1;
    static constexpr int kStateBack = 2;

    static WorldUI* create();
    ~WorldUI() override;
    bool init() override;

    // The action bar's fill for a bar of that width: empty without a cap (0 or none), full at or
    // above it.
    static float actionFillWidth(float barWidth, int action, int cap);

    void onUserInfoUpdate();
    void onUserDataSel() override { onUserInfoUpdate(); }
    void updateCityCount();
    std::string getCityCountTipContent() const;
    void showInfoAndOpt();
    void hideInfoAndOpt();
    // Shows the conquest node and the back button by the bits of a state from 0 to 3; any other
    // state changes nothing.
    void setState(int state);
    // After a battle: the effects that had at most one time left are gone.
    void updataPropEffectAfterWar();
    bool postPropSelected() const;
    void setPostPropSelected(bool selected);
    void reqAddCityHp(int cityId);
    void onClose();

    void onFriendFight(int userId, int returnMode) override;
    void onFriendVisit(FriendInfo* info, int returnMode) override;
    void onResourceListSel(unsigned char code) override;
    void onHttpPostBack(PostInfo* info) override;
    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void onCheckChange(KvCheckBox* checkBox) override;
    void onPropListDelegateListSel(PropItem* item) override;

    eng::Node* getRoot() const { return m_root; }
    eng::Node* getInfoNode() const { return m_info; }
    KvButton* getBack() const { return m_back; }
    KvButton* getBuyButton() const { return m_buy; }
    KvButton* getHelpButton() const { return m_help; }
    KvButton* getFlagButton() const { return m_flag; }
    KvButton* getEffectsButton() const { return m_effectsButton; }
    KvButton* getConquestButton() const { return m_conquestButton; }
    KvButton* getDrawerOpenButton() const { return m_drawerOpen; }
    KvButton* getDrawerCloseButton() const { return m_drawerClose; }
    const std::vector<KvButton*>& getFeatureButtons() const { return m_features; }
    eng::Node* getEffectsNode() const { return m_effectsNode; }
    eng::Node* getPostNode() const { return m_postNode; }
    eng::Node* getConquestNode() const { return m_conquestNode; }
    eng::Node* getActionFill() const { return m_actionFill; }
    eng::Node* getActionBar() const { return m_actionBar; }
    eng::LabelTTF* getActionLabel() const { return m_actionLabel; }
    eng::LabelTTF* getFeatsLabel() const { return m_featsLabel; }
    eng::LabelTTF* getMedalLabel() const { return m_medalLabel; }
    eng::LabelTTF* getWinsLabel() const { return m_winsLabel; }
    eng::LabelTTF* getGoldLabel() const { return m_goldLabel; }
    eng::LabelTTF* getCoinLabel() const { return m_coinLabel; }
    eng::LabelTTF* getConquestLabel() const { return m_conquestLabel; }
    eng::LabelTTF* getEffectsLabel() const { return m_effectsLabel; }
    eng::LabelTTF* getPostLabel() const { return m_postLabel; }
    eng::LabelTTF* getPostHint() const { return m_postHint; }
    KvCheckBox* getPostCheck() const { return m_postCheck; }
    PropNode* getPropNode() const { return m_propNode; }
    CountryPropTip* getPropTip() const { return m_propTip; }
    const std::vector<PropData>& getProps() const { return m_props; }
    const std::vector<PropEffectData>& getEffects() const { return m_effects; }
    PropItem* getTargetSelection() const { return m_targetItem; }
    int getActionCap() const { return m_actionCap; }

    WorldUIDelegate* m_worldDelegate = nullptr;   // not owned: the scene
    KvFriendDelegate* m_friendDelegate = nullptr; // not owned: the scene

private:
    WorldUI() = default;

    void buildInfo();
    // Opens the panel of a feature button with this HUD as its panel delegate.
    void openFeature(std::size_t index);
    // Shows a feature's panel with this HUD as its delegate, its button held pressed until it closes;
    // a panel that was not built is released.
    void showFeature(KvButton* button, KvDialogPanel* panel, bool built);
    void initProp();
    void updatePostProp();
    void updatePropEffect();
    void setSelectedPropRenderer(PropItem* item);
    void closePropTip();
    // An "Ok"/"Cancel" question whose answer comes back to onDialogButtonClick by its tag.
    void ask(const std::string& text, int tag);
    // The drawer's and the prop tip's buttons; false for any other button.
    bool onPropButton(KvButton* button);
    // Uses the prop of the drawer's selected grid without a target (147).
    void sendUse();
    // The props commands' replies; false for any other command.
    bool onPropsReply(int cmd, eng::Dictionary* member);
    void setGrids(const std::vector<PropData>& grids);
    void post(int cmd, const char* query = "");
    void onEffects(eng::Dictionary* member);
    void onPropUsed(eng::Dictionary* member);
    void openDrawer(bool open);
    void showResources();
    // The price of the next grid in "props_grid_price", 0 when it lists none.
    int nextGridPrice() const;
    static void showBadData();

    eng::Node* m_root = nullptr;       // child
    KvButton* m_back = nullptr;        // child, z-order 10000
    eng::Node* m_info = nullptr;       // child of the root
    std::vector<KvButton*> m_features; // record, prestige, history, lottery, titles
    eng::LabelTTF* m_goldLabel = nullptr;
    eng::LabelTTF* m_coinLabel = nullptr;
    eng::LabelTTF* m_featsLabel = nullptr;
    eng::LabelTTF* m_medalLabel = nullptr;
    eng::LabelTTF* m_actionLabel = nullptr;
    eng::LabelTTF* m_winsLabel = nullptr;
    eng::Node* m_actionBar = nullptr;
    eng::Node* m_actionFill = nullptr;
    KvButton* m_flag = nullptr;
    eng::Node* m_effectsNode = nullptr;
    KvButton* m_effectsButton = nullptr;
    eng::LabelTTF* m_effectsLabel = nullptr;
    KvButton* m_buy = nullptr;
    KvButton* m_help = nullptr;
    eng::Node* m_conquestNode = nullptr;
    KvButton* m_conquestButton = nullptr;
    eng::LabelTTF* m_conquestLabel = nullptr;
    eng::Node* m_postNode = nullptr;
    KvCheckBox* m_postCheck = nullptr;
    eng::LabelTTF* m_postLabel = nullptr;
    eng::LabelTTF* m_postHint = nullptr; // child of the root while the post prop is selected
    PropNode* m_propNode = nullptr;
    KvButton* m_drawerOpen = nullptr;
    KvButton* m_drawerClose = nullptr;
    CountryPropTip* m_propTip = nullptr;   // shown in the scene while open
    KvButton* m_useButton = nullptr;       // the open tip's, for a prop without a target
    KvButton* m_targetUseButton = nullptr; // the open tip's, for a prop with a target
    PropItem* m_tappedItem = nullptr;      // the drawer's, while it exists
    PropItem* m_targetItem = nullptr;
    std::vector<PropData> m_props;
    std::vector<PropEffectData> m_effects;
    int m_targetCity = 0;
    // The grid a sent use (147) is for, 1-based; 0 when none is waiting.
    int m_pendingUseGrid = 0;
    int m_actionCap = 0;
};

} // namespace Korvane
