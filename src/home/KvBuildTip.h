// The home city's action bar at the bottom of the screen: confirm, cancel and demolish, and while
// buildings are laid in a row four direction buttons. Made by the home menu; the map layer opens and
// closes it and hears its confirm, cancel and demolish buttons; the direction buttons report to the
// bar, which tells the map layer. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvBuildHuan;
class KvBuildId;
class KvBuildTipDelegate;
class KvButton;
class KvSprite;

class KvBuildTip : public eng::Node, public KvButtonDelegate {
public:
    enum Mode { Hidden = 0, Selected = 1, Placing = 2 };
    enum Direction { Up = 0, Left = 1, Down = 2, Right = 3 };

    // A new autoreleased bar (a factory, not a singleton), hidden, at the bottom centre.
    static KvBuildTip* instance();
    ~KvBuildTip() override;
    bool init() override;

    void show(const eng::Point& point, int mode);
    void hide();
    void setStateMove();
    void showDirect(bool show);
    void onButtonClick(KvButton* button) override;
    void afterShow() {}
    // Keeps the tutorial's drag target or ground marker; none removes the kept one.
    void setGuideDrag(KvButton* button);
    void setGuideEarth(KvSprite* sprite);

    KvButton* getConfirmButton() const { return m_confirm; }
    KvButton* getCancelButton() const { return m_cancel; }
    KvButton* getDemolishButton() const { return m_demolish; }
    const std::vector<KvButton*>& getDirectionButtons() const { return m_directions; }
    KvButton* getGuideDrag() const { return m_guideDrag; }
    KvSprite* getGuideEarth() const { return m_guideEarth; }

    KvBuildHuan* m_ring = nullptr; // not owned: the map layer's ring
    int m_mode = Hidden;
    KvBuildId* m_build = nullptr; // not owned
    int m_direction = Up;
    KvBuildTipDelegate* m_delegate = nullptr; // not owned
    bool m_moving = false;

private:
    KvBuildTip() = default;

    std::vector<KvButton*> m_directions; // children, retained
    KvButton* m_confirm = nullptr;       // children
    KvButton* m_cancel = nullptr;
    KvButton* m_demolish = nullptr;
    KvButton* m_guideDrag = nullptr;  // retained
    KvSprite* m_guideEarth = nullptr; // retained
};

} // namespace Korvane
