// The expandable start button of the heads-up menus: a tap slides out a row of feature buttons to
// its left and a column above it, a second tap or a tap elsewhere slides them back. The strips
// clip their items while they slide; items keep their own delegate, which hears their clicks.
// A window-sized node owned by its parent; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <vector>

namespace eng {
class Touch;
}

namespace Korvane {

class KvButton;
class KvClipLayer;
class KvMenuButtonDelegate;
class KvSprite;

class KvMenuButton : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kItemWidth = 47;
    static constexpr float kItemHeight = 45;
    static constexpr float kStripHeight = 40;
    static constexpr float kColumnWidth = 42;

    // Autoreleased; null when init fails.
    static KvMenuButton* create();
    KvMenuButton() = default;
    bool init() override;

    // The button joins the strip and its clicks come through the menu, which keeps the button's
    // own delegate in its user data and passes the clicks on.
    void addBottomItem(KvButton* button);
    void addRightItem(KvButton* button);
    // Gives the button its delegate back and takes it out of whichever strip holds it.
    void removeItem(KvButton* button);
    void arrayBottomItem();
    void arrayBottomItemVisible();
    void arrayRightItem();
    void arrayRightItemVisible();

    void expand();
    void close();
    // Closed at once, without sliding and without telling the delegate.
    void closeJust();
    // While open, a touch outside the trigger and the items closes the menu.
    void checkTouchAndClose(eng::Touch* touch);

    void onButtonClick(KvButton* button) override;
    void update(float dt) override;

    KvButton* getTrigger() const { return m_trigger; }
    KvSprite* getPlus() const { return m_plus; }
    KvClipLayer* getBottomStrip() const { return m_bottomStrip; }
    KvClipLayer* getRightColumn() const { return m_rightColumn; }
    const std::vector<KvButton*>& getBottomItems() const { return m_bottomItems; }
    const std::vector<KvButton*>& getRightItems() const { return m_rightItems; }
    const eng::Size& getBottomSize() const { return m_bottomSize; }
    const eng::Size& getRightSize() const { return m_rightSize; }
    bool isExpanded() const { return m_expanded; }
    // True while the per-frame reveal runs.
    bool isRevealing() const { return m_revealing; }

    bool m_enabled = true;
    bool m_closeWhenTouchedElsewhere = true;
    KvMenuButtonDelegate* m_delegate = nullptr; // not owned

private:
    void addItem(KvButton* button, KvClipLayer* strip, std::vector<KvButton*>& list);
    void layBottom(bool visibleOnly);
    void layRight(bool visibleOnly);
    void startReveal();
    void afterSlide();
    float triggerX() const;
    float triggerWidth() const;
    float triggerHeight() const;

    KvButton* m_trigger = nullptr;        // child
    KvSprite* m_plus = nullptr;           // child, may be null without its picture
    KvClipLayer* m_bottomStrip = nullptr; // child
    std::vector<KvButton*> m_bottomItems; // children of the bottom strip
    eng::Size m_bottomSize;
    KvClipLayer* m_rightColumn = nullptr; // child
    std::vector<KvButton*> m_rightItems;  // children of the right column
    eng::Size m_rightSize;
    bool m_expanded = false;
    bool m_revealing = false;
};

} // namespace Korvane
