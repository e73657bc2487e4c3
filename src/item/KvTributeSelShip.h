// The ship selection before an escort: the five player ship types with their time and reward, a
// marker on the type offered now, the call (best type) and refresh buttons with their prices and
// prop counts, and the begin button, which hands the escort to the sea panel. Listens to the ship
// model for the call and refresh answers. Opened over the running scene; main thread only.
#pragma once

#include "model/ShipModelListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class KvShipInfoTip;
class KvSprite;
class KvTributeSelShipDelegate;
class ShipModel;

class KvTributeSelShip : public KvPanelV2, public ShipModelListDelegate {
public:
    static constexpr int kTypes = 5;

    ~KvTributeSelShip() override;
    using KvPanelV2::init;
    // own is the model's own ship record (not owned).
    bool init(ShipModel* own);

    void callShipBack(int step) override;
    void refreshShipBack() override;
    void onButtonClick(KvButton* button) override;
    // Lets the call and refresh buttons be pressed again.
    void moveover();

    void setSelShipDelegate(KvTributeSelShipDelegate* delegate) { m_selDelegate = delegate; }
    int getSelectedIndex() const { return m_selected; }
    KvButton* getCallButton() const { return m_callButton; }
    KvButton* getRefreshButton() const { return m_refreshButton; }
    KvButton* getBeginButton() const { return m_beginButton; }
    const std::vector<KvButton*>& getBoxes() const { return m_boxes; }
    KvSprite* getMarker() const { return m_marker; }
    KvColorLabel* getProp4003Label() const { return m_prop4003; }
    KvColorLabel* getProp4004Label() const { return m_prop4004; }
    KvShipInfoTip* getTip() const { return m_tip; }

private:
    // The offered type's box, kept within the five.
    void selectOffered();
    void placeMarker();

    KvButton* m_callButton = nullptr;
    KvButton* m_refreshButton = nullptr;
    KvButton* m_beginButton = nullptr;
    std::vector<KvButton*> m_boxes;
    KvSprite* m_marker = nullptr;
    KvColorLabel* m_refreshPrice = nullptr;
    KvColorLabel* m_callPrice = nullptr;
    KvColorLabel* m_prop4003 = nullptr;
    KvColorLabel* m_prop4004 = nullptr;
    KvShipInfoTip* m_tip = nullptr; // retained
    int m_selected = 0;
    ShipModel* m_own = nullptr;
    KvTributeSelShipDelegate* m_selDelegate = nullptr; // not owned
};

} // namespace Korvane
