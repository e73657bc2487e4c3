// The home city map: a scrolled, zoomed layer showing the landscape, roads, decorations and buildings
// of the home city model, with walkers and clouds moving over it. In own mode the player selects,
// builds, moves, demolishes, upgrades and sets buildings to produce, each sent as a numbered command;
// in visit mode (a friend's city) the map is read-only. The caller of create holds the only
// reference. Main thread only; replies that arrive after the layer is gone are never delivered.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "home/KvBuildCteQueueDelegate.h"
#include "home/KvBuildDelegate.h"
#include "home/KvBuildInfoDelegate.h"
#include "home/KvBuildTipDelegate.h"
#include "home/KvCatePanelDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanelDelegate.h"

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <cstdint>
#include <vector>

namespace eng {
class SpriteBatchNode;
class Touch;
} // namespace eng

namespace Korvane {

class FriendInfo;
class KvBuild;
class KvBuildCteQueue;
class KvBuildHuan;
class KvBuildId;
class KvBuildInfoPanel;
class KvBuildManagePanel;
class KvBuildTip;
class KvButton;
class KvCloud;
class KvHomeDelegate;
class KvHomeInfoBar;
class KvScrollLayer;
class KvSprite;
class KvWalkMan;
struct KvBuildRes;

class KvHomeLayer : public eng::Layer,
                    public KvButtonDelegate,
                    public KvDialogDelegate,
                    public KvCatePanelDelegate,
                    public KvDialogPanelDelegate,
                    public KvBuildTipDelegate,
                    public KvHttpPost1Delegate,
                    public KvBuildInfoDelegate,
                    public KvBuildDelegate,
                    public KvBuildCteQueueDelegate {
public:
    static constexpr float kMinScale = 0.4f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr float kZoomStep = 0.02f;
    static constexpr float kLoadInterval = 0.3f;
    static constexpr int kDemolishDialog = 1;
    static constexpr int kFinishDialog = 2;

    // A new layer; the caller receives the only reference (not autoreleased). Null when it cannot be
    // built.
    static KvHomeLayer* create(int cityId, bool visit);
    KvHomeLayer() = default;
    ~KvHomeLayer() override;
    using eng::Layer::init;
    bool init(int cityId, bool visit);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setBuildTip(KvBuildTip* tip);
    void setCteQueue(KvBuildCteQueue* queue);
    void setFriendInfo(const FriendInfo& info);
    void scrollTo(int col, int row);
    void cancelCreateTip();
    void openManage();
    void openInfo(KvBuild* node);
    void updateBuild(const char* text);
    KvBuild* getBuildByID(const KvBuildId* building) const;
    KvBuild* getBuildByBid(uint32_t serverId, int kind) const;
    KvButton* getBuildLight(int buildListId, int level, int mode, int filter);
    bool getHaveBuildLight(int buildListId, int level, int mode, int filter) const;

    void createWalkMan();
    void makeCload(bool first);
    void zoom(bool in);
    void handleSprSel(const eng::Point& mapPoint);
    void handleSprMove(KvBuild* node);
    void cancelSprSel();
    void cancelMove();
    void onCommandState();
    void onCreatBuild(KvBuildRes* kind, const eng::Point& point);

    // KvBuildDelegate
    void sendfinishBuild(KvBuildId* building, int isNow) override;
    void onSelBuild(bool selected) override { (void)selected; }
    // KvBuildInfoDelegate
    void sendGain(KvBuildId* building) override;
    void sendProduct(KvBuildId* building) override;
    void sendUpLv(KvBuildId* building) override;
    void overUpLv(KvBuildId* building) override;
    // KvBuildCteQueueDelegate
    void onOverQueue(KvCreateQueue* entry) override;
    // KvBuildTipDelegate
    void onCateDirectChange() override;
    // KvCatePanelDelegate
    void onCatePanelCreat(KvBuildRes* kind) override;
    // KvDialogPanelDelegate
    void onDialogPanelClose(KvDialogPanel* panel) override;
    // KvDialogDelegate
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    // KvButtonDelegate
    void onButtonClick(KvButton* button) override;
    void onButtonDragStart(KvButton* button) override;
    // KvHttpPost1Delegate
    void onHttpPostBack(PostInfo* info) override;

    void touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) override;

    // The map point of a screen point.
    eng::Point toMap(const eng::Point& screen) const;

    int getStage() const { return m_stage; }
    // The staged load has ended and the frames move the city.
    bool isLoaded() const { return m_loaded; }
    bool isVisit() const { return m_visit; }
    int getCityId() const { return m_cityId; }
    const std::vector<KvBuild*>& getBuilds() const { return m_builds; }
    const std::vector<KvWalkMan*>& getWalkers() const { return m_walkers; }
    const std::vector<KvCloud*>& getClouds() const { return m_clouds; }
    int getCloudsDone() const { return m_cloudsDone; }
    KvBuild* getSelected() const { return m_selected; }
    KvBuild* getProposal() const { return m_proposal; }
    KvBuildTip* getBuildTip() const { return m_tip; }
    KvBuildCteQueue* getCteQueue() const { return m_queue; }
    KvBuildHuan* getRing() const { return m_ring; }
    KvHomeInfoBar* getInfoBar() const { return m_infoBar; }
    KvBuildManagePanel* getManagePanel() const { return m_managePanel; }
    KvBuildInfoPanel* getInfoPanel() const { return m_infoPanel; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    eng::Node* getMapNode() const { return m_mapNode; }
    eng::SpriteBatchNode* getBuildSheet() const { return m_buildSheet; }
    eng::SpriteBatchNode* getOverlaySheet() const { return m_overlaySheet; }
    eng::Node* getTopNode() const { return m_topNode; }
    KvSprite* getArrow(int i) const { return i >= 0 && i < 4 ? m_arrows[i] : nullptr; }
    KvButton* getReturnButton() const { return m_returnButton; }
    eng::Node* getBanner() const { return m_banner; }
    const eng::Point* getCandidates() const { return m_candidates; }
    // Server ids of buildings whose finish waits for its one-second retry.
    const std::vector<uint32_t>& getFinishRetries() const { return m_finishRetries; }

    KvHomeDelegate* m_homeDelegate = nullptr; // not owned: the scene or the hub
    bool m_touchEnabled = true;

private:
    void loadTime(float dt);
    void updateTime(float dt);
    void buildMap();
    void finishLoad();
    // Runs on the director's scheduler even before the layer is shown: the loading screen waits for it.
    void scheduleAlways(void (KvHomeLayer::*selector)(float), float interval);
    void post(KvCommand cmd, const char* query, void* userData, const char* waitText, bool showWait = true,
              bool errorsToDelegate = false);
    void postVillage();
    void readVillage(PostInfo* info);
    void onReply(PostInfo* info);
    void onFailure(PostInfo* info);
    // The node of a request's building: the selection when it holds it, else the one in the list.
    KvBuild* nodeOf(const KvBuildId* building) const;
    bool isBuilding(const KvBuildId* building) const;
    void reFinishBuild(uint32_t serverId);
    void reReadBuild(KvBuildId* building);
    void sendDemolish(KvBuildId* building);
    void sendMove(KvBuildId* building);
    void sendAdd(KvBuildId* building);
    void afterAdd(KvBuild* node, PostInfo* info);
    void afterFinish(KvBuild* node, PostInfo* info);
    void afterDemolish(KvBuild* node, PostInfo* info);
    void afterUpgrade(KvBuild* node, PostInfo* info);
    void afterMove(KvBuild* node, PostInfo* info, bool ok);
    void refreshQueue(const char* queueMember);
    void reshapeRoads();
    void placeArrows(const KvBuildId* building, bool visible);
    void tintByPlace(KvBuild* node);
    void deleteProposal();
    void startRingMove();
    void ringButton(KvButton* button);
    bool canDrag(const KvBuild* node) const;
    KvButton* ringButtonAt(const eng::Point& screen) const;
    void guideLightClick(KvButton* button);
    void selectForGuide(KvBuild* node);
    // The catalogue tutorial's building, proposed on the cell its next step names.
    void placeForGuide(KvBuildRes* kind);
    // After a failed move the tutorial's drag target goes back over the building.
    void putGuideDragBack(const KvBuild* node);
    void restoreVisitedValues();
    // The open building panels, told of the server's answers and of the one-second tick.
    void panelsGain();
    void panelsProduct();
    void panelsUplv();
    void panelsUpdateTime();
    void forgetPanel(KvDialogPanel* panel);
    // Lets go of the open windows; they stay where they are and call nothing more.
    void closePanels();

    std::vector<KvBuild*> m_builds; // one reference each
    KvSprite* m_arrows[4] = {nullptr, nullptr, nullptr, nullptr};
    eng::SpriteBatchNode* m_buildSheet = nullptr; // children of the map node
    eng::SpriteBatchNode* m_overlaySheet = nullptr;
    eng::Node* m_topNode = nullptr;
    KvScrollLayer* m_scroll = nullptr;
    KvBuildHuan* m_ring = nullptr;
    eng::Node* m_mapNode = nullptr;
    eng::Point m_spread0;
    eng::Point m_spread;
    eng::Point m_pinchScreen;
    eng::Point m_pinchMap;
    eng::Point m_touchStart;
    eng::Point m_touchStartMap;
    eng::Touch* m_touch1 = nullptr; // not owned: the dispatcher's while the finger is down
    eng::Touch* m_touch2 = nullptr;
    eng::Point m_candidates[4];
    bool m_visit = false;
    KvBuild* m_selected = nullptr;               // in the list, or the proposal
    KvBuild* m_proposal = nullptr;               // one reference while a new building is being placed
    KvBuildId* m_proposed = nullptr;             // owned until the model takes it
    KvBuildTip* m_tip = nullptr;                 // retained; the menu's
    KvBuildCteQueue* m_queue = nullptr;          // retained; the menu's
    KvBuildManagePanel* m_managePanel = nullptr; // not owned: a child of the running scene
    KvBuildInfoPanel* m_infoPanel = nullptr;     // not owned: a child of the running scene
    KvButton* m_returnButton = nullptr;          // child of the banner
    eng::Node* m_banner = nullptr;               // child
    KvHomeInfoBar* m_infoBar = nullptr;          // child
    int m_stage = 0;
    bool m_loaded = false;
    int m_cityId = 0;
    std::vector<KvWalkMan*> m_walkers; // children of the building sheet
    std::vector<KvCloud*> m_clouds;    // children of the overlay sheet
    int m_cloudsDone = 0;
    std::vector<uint32_t> m_finishRetries;
    std::vector<KvButton*> m_guideLights; // children of the map node
    // The player's own numbers, put back when a visit ends.
    bool m_ownSaved = false;
    int m_ownLv = 0;
    int m_ownCivy = 0;
    int m_ownUseCivy = 0;
    int m_ownBoom = 0;
};

} // namespace Korvane
