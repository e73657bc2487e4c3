// The heads-up menu, frames stepped: item layout by tags, opening and closing with the delegate's
// notices, a second tap mid-slide, taps elsewhere and on items through the menu layer, removing
// items from either strip, a disabled menu, and the back button's way to the hub.
#include "ui/KvMenuButton.h"

#include "frame/KvTouchHandler.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvClipLayer.h"
#include "ui/KvMenuButtonDelegate.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/TestKit.h"

#include "UiFixture.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Keeps the buttons in click order. The pointers are held without a reference, so they serve for
// comparison only.
struct Clicks : KvButtonDelegate {
    std::vector<KvButton*> clicked;
    void onButtonClick(KvButton* button) override { clicked.push_back(button); }
};

// A menu layer that records its menu button's notices.
class RecordingMenuLayer : public KvMenuLayer {
public:
    // A failed init deletes the layer and returns null. Otherwise the caller gets an autoreleased
    // object and has to add it to a parent or retain it before the pool drains.
    static RecordingMenuLayer* create() {
        auto* layer = new RecordingMenuLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // Both overrides only record and do not call the base versions. The flag tells the direction,
    // so one list shows the order of starts and ends across several slides.
    void onBeginExpand(bool opening) override { notices.push_back(opening ? "begin open" : "begin close"); }
    void onAfterExpand(bool opened) override { notices.push_back(opened ? "after open" : "after close"); }
    std::vector<std::string> notices;
};

class KvMenuButtonTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The screen type and the sound switch are shared by the whole process, so they are set
        // for each test instead of being taken as found. Sound is off because the buttons carry
        // click sounds.
        KvSprite::screenType = 0;
        KvTouchHandler::sharedHandler();
        SetFile::instance()->playsound = false;
        // Buttons show frames of the sheets; the plus sign is a picture of its own.
        addFrame("ui_start_btn.png", 40, 40);
        addFrame("com_back.png", 36, 36);
        addFrame("item.png", 30, 30);
        write("ui_start_add.png", png(32, 32));
        layer = RecordingMenuLayer::create();
        ASSERT_NE(layer, nullptr);
        m_scene->addChild(layer);
        menu = layer->getMenuButton();
        eng::TestKit::step();
    }
    void TearDown() override {
        // The hook is static and outlives a test. One test installs a lambda that refers to a
        // local variable, and leaving it in place would let a later call write to a dead stack
        // frame.
        KvMenuLayer::setBackToHub(nullptr);
        UiFixture::TearDown();
    }
    // The delegate is set before the item goes into the menu, because the menu puts itself in its
    // place and remembers the earlier one. Tag 0 stands for an untagged item, which the layouts
    // hide.
    KvButton* item(int tag) {
        KvButton* b = KvButton::buttonWithImages("item.png", "item.png", "item.png", "com_click.wav");
        b->setTag(tag);
        b->m_delegate = &clicks;
        return b;
    }
    // The trigger's own coordinates are taken as scene coordinates, which holds while the menu and
    // its layer sit at the origin.
    eng::Point triggerPoint() const {
        KvButton* t = menu->getTrigger();
        return eng::Point(t->getPositionX(), t->getContentSize().height / 2);
    }
    // The scene point of an item's centre.
    static eng::Point centreOf(KvButton* b) {
        eng::Node* strip = b->getParent();
        eng::Point origin = strip->getPosition();
        // Unless a strip ignores its anchor, its position is the anchor point and not the lower
        // left corner, so the anchor's share of the size is taken off. Items are placed by the
        // middle of their base: a 30 high item at (21, 45) has its centre at the origin plus (21,
        // 60).
        if (!strip->isIgnoreAnchorPointForPosition()) {
            origin.x -= strip->getAnchorPoint().x * strip->getContentSize().width;
            origin.y -= strip->getAnchorPoint().y * strip->getContentSize().height;
        }
        return origin + b->getPosition() + eng::Point(0, b->getContentSize().height / 2);
    }
    void tapTrigger() { eng::TestKit::tap(triggerPoint()); }
    // Three bottom items (tags 1, 0, 2) and two right ones (tags 5, 6), laid out.
    void fill() {
        // The untagged item stands in the middle, so a layout that wrongly kept a slot for it
        // would show as a gap between the other two.
        for (int tag : {1, 0, 2})
            bottom.push_back(item(tag));
        for (int tag : {5, 6})
            right.push_back(item(tag));
        for (KvButton* b : bottom)
            menu->addBottomItem(b);
        for (KvButton* b : right)
            menu->addRightItem(b);
        menu->arrayBottomItem();
        menu->arrayRightItem();
    }

    RecordingMenuLayer* layer = nullptr;
    KvMenuButton* menu = nullptr;
    Clicks clicks;
    std::vector<KvButton*> bottom;
    std::vector<KvButton*> right;
};

} // namespace

// Bottom slots are 47 apart, so the second tagged item stands at 21 + 47 = 68 and the hidden one
// takes no room. The strip adds half the trigger's width, the part that lies behind it. The right
// column stacks at 45 each, hence 90 for two.
TEST_F(KvMenuButtonTest, LaysOutTaggedItemsAndHidesUntagged) {
    fill();
    const float tw = menu->getTrigger()->getContentSize().width;
    EXPECT_EQ(bottom[0]->getPosition(), eng::Point(21, 0));
    EXPECT_FALSE(bottom[1]->isVisible());
    EXPECT_EQ(bottom[2]->getPosition(), eng::Point(68, 0));
    EXPECT_EQ(menu->getBottomSize(), eng::Size(2 * 47 + tw / 2, 40));
    EXPECT_EQ(right[0]->getPosition(), eng::Point(21, 0));
    EXPECT_EQ(right[1]->getPosition(), eng::Point(21, 45));
    EXPECT_EQ(menu->getRightSize(), eng::Size(42, 90));
    // The visible-only layout skips hidden items and still never shows an untagged one.
    bottom[0]->setVisible(false);
    bottom[1]->setVisible(true);
    menu->arrayBottomItemVisible();
    EXPECT_FALSE(bottom[1]->isVisible());
    EXPECT_EQ(bottom[2]->getPosition(), eng::Point(21, 0));
    EXPECT_EQ(menu->getBottomSize(), eng::Size(47 + tw / 2, 40));
    // An item's clicks reach its own delegate through the menu.
    EXPECT_EQ(bottom[0]->m_delegate, menu);
    // User data is an untyped pointer, so the comparison has to go through the same base type
    // under which the delegate was stored.
    EXPECT_EQ(bottom[0]->getUserData(), static_cast<KvButtonDelegate*>(&clicks));
}

// The tap flips the state, the held look and the click sound at once, while the after notice waits
// for the slide to end. The sound set is the one for the next tap, so an open menu carries the
// closing sound.
TEST_F(KvMenuButtonTest, OpensAndClosesWithItsNotices) {
    fill();
    const float tx = menu->getTrigger()->getPositionX();
    tapTrigger();
    EXPECT_TRUE(menu->isExpanded());
    EXPECT_TRUE(menu->getBottomStrip()->isVisible());
    EXPECT_EQ(menu->getTrigger()->m_heldState, KvButtonStatePressed);
    EXPECT_EQ(menu->getTrigger()->getClickSound(), "menu_close.wav");
    EXPECT_EQ(layer->notices, (std::vector<std::string>{"begin open"}));
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(layer->notices, (std::vector<std::string>{"begin open", "after open"}));
    // Opening moves the strip left from the trigger by its full laid-out width.
    EXPECT_FLOAT_EQ(menu->getBottomStrip()->getPositionX(), tx - menu->getBottomSize().width);
    EXPECT_GE(menu->getBottomStrip()->getContentSize().width, menu->getBottomSize().width);
    EXPECT_FALSE(menu->isRevealing());
    ASSERT_NE(menu->getPlus(), nullptr);
    EXPECT_FLOAT_EQ(menu->getPlus()->getRotation(), 45);

    tapTrigger();
    EXPECT_FALSE(menu->isExpanded());
    EXPECT_EQ(menu->getTrigger()->m_heldState, KvButtonStateNormal);
    EXPECT_EQ(menu->getTrigger()->getClickSound(), "menu_open.wav");
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(layer->notices.back(), "after close");
    EXPECT_FLOAT_EQ(menu->getBottomStrip()->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(menu->getPlus()->getRotation(), 0);
    // Closed, the strips are hidden as closeJust leaves them, so they take no touches.
    EXPECT_FALSE(menu->getBottomStrip()->isVisible());
    EXPECT_FALSE(menu->getRightColumn()->isVisible());
}

// The strip turns round where it is. After three frames it must be to the right of the midway
// point, so it neither jumps to the open end nor goes on opening. The slide that was cut short
// never reports "after open".
TEST_F(KvMenuButtonTest, SecondTapMidSlideClosesFromWhereItIs) {
    fill();
    const float tx = menu->getTrigger()->getPositionX();
    tapTrigger();
    eng::TestKit::advance(0.1f);
    const float midway = menu->getBottomStrip()->getPositionX();
    EXPECT_LT(midway, tx);
    tapTrigger();
    EXPECT_FALSE(menu->isExpanded());
    eng::TestKit::step(3);
    EXPECT_GT(menu->getBottomStrip()->getPositionX(), midway);
    eng::TestKit::advance(0.3f);
    EXPECT_FLOAT_EQ(menu->getBottomStrip()->getPositionX(), tx);
    EXPECT_EQ(layer->notices, (std::vector<std::string>{"begin open", "begin close", "after close"}));
}

// The menu watches touches that are not its own: a tap on an item reaches the item's delegate and
// leaves the menu open, and only a tap clear of both strips closes it.
TEST_F(KvMenuButtonTest, TapsElsewhereCloseButItemTapsDoNot) {
    fill();
    // Closed: a touch elsewhere changes nothing.
    eng::TestKit::tap(eng::Point(100, 200));
    EXPECT_FALSE(menu->isExpanded());
    EXPECT_TRUE(layer->notices.empty());

    tapTrigger();
    eng::TestKit::advance(0.5f);
    eng::TestKit::tap(centreOf(bottom[2]));
    EXPECT_EQ(clicks.clicked, (std::vector<KvButton*>{bottom[2]}));
    EXPECT_TRUE(menu->isExpanded());
    eng::TestKit::tap(centreOf(right[1]));
    EXPECT_EQ(clicks.clicked.size(), 2u);
    EXPECT_TRUE(menu->isExpanded());

    eng::TestKit::tap(eng::Point(100, 200));
    EXPECT_FALSE(menu->isExpanded());
    // Switched off, a touch elsewhere leaves an open menu open.
    menu->closeJust();
    menu->expand();
    menu->m_closeWhenTouchedElsewhere = false;
    eng::TestKit::tap(eng::Point(100, 200));
    EXPECT_TRUE(menu->isExpanded());
}

// The only item is untagged, so it adds no width and the strip is just half the trigger wide. The
// item stays in the list, but hidden.
TEST_F(KvMenuButtonTest, EmptyBottomStripOpensToHalfTheTrigger) {
    menu->addBottomItem(item(0));
    menu->arrayBottomItem();
    menu->arrayRightItem();
    const float tw = menu->getTrigger()->getContentSize().width;
    EXPECT_EQ(menu->getBottomSize(), eng::Size(tw / 2, 40));
    menu->expand();
    eng::TestKit::advance(0.5f);
    EXPECT_FLOAT_EQ(menu->getBottomStrip()->getPositionX(), menu->getTrigger()->getPositionX() - tw / 2);
    EXPECT_FALSE(menu->getBottomItems()[0]->isVisible());
}

TEST_F(KvMenuButtonTest, RemovedItemsLeaveEitherStripWithTheirDelegate) {
    fill();
    KvButton* column = right[0];
    // Removal drops the strip's reference, perhaps the last one, and the item is still examined
    // afterwards.
    column->retain();
    menu->removeItem(column);
    EXPECT_EQ(menu->getRightItems().size(), 1u);
    EXPECT_EQ(column->getParent(), nullptr);
    // Removal undoes the takeover made when the item was added: the original delegate is back in
    // place. The fixture's own vectors still list removed items, so do not reach them through
    // those.
    EXPECT_EQ(column->m_delegate, &clicks);
    column->release();
    menu->removeItem(bottom[0]);
    EXPECT_EQ(menu->getBottomItems().size(), 2u);
    menu->removeItem(nullptr);
}

// The disabled tap must leave no trace in the notices either. The single "begin open" at the end
// comes from the tap after enabling, and neither closeJust call adds to it.
TEST_F(KvMenuButtonTest, DisabledMenuIgnoresTaps) {
    fill();
    menu->m_enabled = false;
    tapTrigger();
    EXPECT_FALSE(menu->isExpanded());
    menu->m_enabled = true;
    menu->closeJust();
    tapTrigger();
    EXPECT_TRUE(menu->isExpanded());
    // closeJust tells nobody.
    menu->closeJust();
    EXPECT_FALSE(menu->isExpanded());
    EXPECT_FALSE(menu->getBottomStrip()->isVisible());
    EXPECT_EQ(layer->notices, (std::vector<std::string>{"begin open"}));
}

TEST_F(KvMenuButtonTest, BackButtonTakesTheWayToTheHub) {
    KvButton* back = layer->getBackButton();
    ASSERT_NE(back, nullptr);
    const eng::Size win = eng::Director::instance()->getWinSize();
    EXPECT_EQ(back->getPosition(), eng::Point(win.width - 5, win.height - 5));
    // The button is placed by its upper right corner, so its centre lies half its size to the left
    // and down. For a 36 by 36 button in a 480 by 320 window, the corner is (475, 315) and the
    // centre (457, 297).
    const eng::Point centre(win.width - 5 - back->getContentSize().width / 2,
                            win.height - 5 - back->getContentSize().height / 2);
    eng::TestKit::tap(centre); // nothing installed: logged, nothing happens
    int backs = 0;
    // The lambda refers to a local of this test, so it must not be called once the test has
    // returned; TearDown clears the hook.
    KvMenuLayer::setBackToHub([&backs] { ++backs; });
    eng::TestKit::tap(centre);
    EXPECT_EQ(backs, 1);
    // A new layer at every call.
    KvMenuLayer* a = KvMenuLayer::instance();
    KvMenuLayer* b = KvMenuLayer::instance();
    EXPECT_NE(a, b);
}
