// The tribute sea: twenty ship buttons that carry the ships of the ship model across six lanes, the
// player's own ship, the day's counters and countdowns in a strip that opens at the bottom, the two
// filters, and the take, report and cool-down buttons. It listens to the ship model, opens the
// selection panel, the escort result, the robbery list and the ship tip, and tells its scene which
// ship the player chose to rob. New ships the chat channel announces join the model and take a free
// button. A child of the tribute scene (tag kTag); main thread only.
#pragma once

#include "item/KvTributeSelShipDelegate.h"
#include "model/PackListDelegate.h"
#include "model/ResourceListDelegate.h"
#include "model/ShipModelListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvCheckBoxDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Color.h"
#include "engine/Layer.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCheckBox;
class KvClipLayer;
class KvShadowLabel;
class KvShipInfoEXTip;
class KvSprite;
class KvTributeOver;
class KvTributePanelDelegate;
class KvTributeScene;
class KvTributeSelShip;
class KvUILayer;
class ShipModel;

class KvTributePanel : public eng::Layer,
                       public KvButtonDelegate,
                       public KvScrollLayerDelegate,
                       public KvCheckBoxDelegate,
                       public KvTributeSelShipDelegate,
                       public ShipModelListDelegate,
                       public ResourceListDelegate,
                       public KvDialogDelegate,
                       public PackListDelegate {
public:
    static constexpr int kTag = 8101;
    static constexpr int kSeaButtons = 20;
    static constexpr int kLanes = 6;
    static constexpr int kCoolDialogTag = 1;
    static constexpr int kOwnShipZOrder = 6;

    // Autoreleased.
    static KvTributePanel* create();
    // The panel shown in the scene, or null when the scene has none yet.
    static KvTributePanel* inScene(KvTributeScene* scene);
    // The panel of the tribute scene singleton, or null; never creates the scene.
    static KvTributePanel* current();

    ~KvTributePanel() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Asks the server for the sea; called by the scene once entered and after each battle.
    void onLoadOver();
    // "user id:type id:end time". A malformed text is dropped with a log line.
    void newShipEnter(const char* text);
    // Puts the button on a lane where no ship is still entering, if ten draws find one.
    void getPos(KvButton* button);
    // Gives the button a ship not yet on the sea, or sends it off-screen without one.
    void shipSetInfo(KvButton* button);
    bool canCanStart(int lane) const;
    void showLit(bool shown);
    void showCannot(bool shown);
    // A full-window layer that takes every touch while shown.
    void setDisabled(bool disabled);

    void onButtonClick(KvButton* button) override;
    void onCheckChange(KvCheckBox* checkBox) override;
    void onEscort(int index) override;
    void onResourceListSel(unsigned char code) override;
    void escortUserBack() override;
    void selectEscortNpcBack() override;
    void selectEscortUserNpcBack() override;
    void getRewardInfoBack() override;
    void getShipRewardBack() override;
    void startEscortBack() override;
    void getNewRobberyBack() override;
    void finishCoolBack() override;
    // Meant for the selection panel: a sea request made since took the model's one listener.
    void callShipBack(int step) override;
    void refreshShipBack() override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onPackSel(unsigned char code) override;

    void setDelegate(KvTributePanelDelegate* delegate) { m_delegate = delegate; }
    KvTributePanelDelegate* getDelegate() const { return m_delegate; }

    const std::vector<KvButton*>& shipButtons() const { return m_buttons; }
    // The ship a sea button carries, or null; a ship the model no longer has is forgotten first.
    ShipModel* shipOf(KvButton* button);
    KvButton* getOwnButton() const { return m_ownButton; }
    KvButton* getTakeButton() const { return m_takeButton; }
    KvButton* getReportButton() const { return m_reportButton; }
    KvButton* getCoolButton() const { return m_coolButton; }
    KvCheckBox* getLitBox() const { return m_litBox; }
    KvCheckBox* getCannotBox() const { return m_cannotBox; }
    KvShipInfoEXTip* getTip() const { return m_tip; }
    // The escort result while it is open, else null.
    KvTributeOver* getOver();
    KvTributeSelShip* getSelShip();
    KvClipLayer* getStrip() const { return m_strip; }
    bool isStripOpen() const { return m_stripOpen; }
    eng::LabelTTF* getRobLeftLabel() const { return m_robLeft; }
    eng::LabelTTF* getEscortLeftLabel() const { return m_escortLeft; }
    eng::LabelTTF* getPropLabel() const { return m_propCount; }
    eng::LabelTTF* getCoolLabel() const { return m_coolMinutes; }
    eng::LabelTTF* getOwnMinutesLabel() const { return m_ownMinutes; }
    KvShadowLabel* getMoneyLabel() const { return m_moneyLabel; }
    KvShadowLabel* getCoinLabel() const { return m_coinLabel; }
    int getLastSecond() const { return m_lastSec; }
    const std::vector<KvButton*>& lane(int index) const { return m_lanes[index]; }

private:
    // Called once for every second that passed, with the clock of the frame.
    void updateSec(int now);
    void openTip(ShipModel* ship);
    void hideTip();
    void setShipTitle(KvButton* button, const char* name, const eng::Color3B& colour);
    void showOwnShip(int now);
    void placeOwnShip(int now);
    void showCounters();
    void clearButton(KvButton* button);
    // Marks every ship still on a button as shown: a reply that read the ships again cleared it.
    void markCarried();
    bool shipVisible(const ShipModel* ship) const;
    void laneOf(KvButton* button, int lane);
    void leaveModels();

    KvButton* m_takeButton = nullptr;
    KvButton* m_reportButton = nullptr;
    KvButton* m_coolButton = nullptr;
    std::vector<KvButton*> m_buttons;
    std::vector<KvButton*> m_lanes[kLanes];
    KvButton* m_ownButton = nullptr;
    ShipModel* m_ownShip = nullptr;
    KvShipInfoEXTip* m_tip = nullptr;      // retained
    KvButton* m_awaited = nullptr;         // a sea button or the own ship button
    KvTributeOver* m_over = nullptr;       // retained while known
    KvTributeSelShip* m_selShip = nullptr; // retained while known
    KvUILayer* m_blocker = nullptr;
    KvClipLayer* m_strip = nullptr;
    KvSprite* m_stripBg = nullptr;
    bool m_stripOpen = false;
    eng::LabelTTF* m_robLeft = nullptr;
    eng::LabelTTF* m_escortLeft = nullptr;
    eng::LabelTTF* m_propCount = nullptr;
    eng::LabelTTF* m_coolMinutes = nullptr;
    eng::LabelTTF* m_ownMinutes = nullptr;
    KvCheckBox* m_litBox = nullptr;
    KvCheckBox* m_cannotBox = nullptr;
    bool m_showLit = true;
    bool m_showCannot = true;
    KvShadowLabel* m_moneyLabel = nullptr;
    KvShadowLabel* m_coinLabel = nullptr;
    int m_lastSec = 0;
    int m_tick = 0;
    // The NPC window this panel last saw; the hub's own poll must not hide a window's start.
    int m_npcWindow = 0;
    bool m_listening = false;
    KvTributePanelDelegate* m_delegate = nullptr;
};

} // namespace Korvane
