// Dialogs headless: box sizes and button row, button indexes reported through taps, -1 from the
// close button, no second report during the close animation, delegates that free or close the
// dialog inside their callback, the veil of modal dialogs, placement of tall dialogs, and the
// close notice when a scene change takes a shown dialog away.
#include "ui/KvDialog.h"

#include "UiFixture.h"

#include "frame/KvEventCenter.h"
#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Counts and orders what a dialog reports and, through two switches, acts on the dialog from
// inside its own click callback, so a test can check that the dialog survives being freed or
// closed while it is still reporting.
struct DialogLog : KvDialogDelegate {
    void onDialogButtonClick(KvDialog* dialog, int index) override {
        clicks.push_back(index);
        // Set this only for a dialog that is in a scene and that the test has retained, since the
        // release gives back that retain. Never combine it with closeOnClick: the pointer may
        // dangle after the release, and the code below would use it.
        if (freeOnClick) {
            dialog->removeFromParentAndCleanup(true);
            dialog->release(); // the reference this delegate held
        }
        if (closeOnClick) dialog->close();
    }
    void onDialogClose(KvDialog*) override { ++closes; }
    std::vector<int> clicks;
    int closes = 0;
    bool freeOnClick = false;
    bool closeOnClick = false;
};

struct Clicks : KvButtonDelegate {
    void onButtonClick(KvButton*) override { ++count; }
    int count = 0;
};

class KvDialogTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Both button styles get frames of the same sizes, so the expected box sizes do not depend
        // on which button is the red one.
        for (KvButtonStyle style : {5, 0x10005}) {
            addFrame(KvButton::styleUpFrame(style), 60, 30);
            addFrame(KvButton::styleDownFrame(style), 60, 30);
            addFrame(KvButton::styleDisabledFrame(style), 60, 30);
        }
        addFrame("com_tip_body.png", 40, 40);
        addFrame("com_box.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 20);
        addFrame("com_dialog_close_up.png", 30, 30);
        addFrame("com_dialog_close_down.png", 30, 30);
        addFrame("com_dialog_close_disable.png", 30, 30);
    }
    static eng::Point centreOf(eng::Node* node) { return KvNodeHelper::getCenterPositionInScreen(node); }
    // Red is judged by the frame name alone, not by a colour, so it works only while the two
    // styles name different up frames.
    static bool isRed(KvButton* button) {
        return button->getUpFrameName() == KvButton::styleUpFrame(0x10005);
    }
};

} // namespace

// The panel sits at 10000 so that the box has something to outrank. All but the last two checks
// run before any frame is stepped, so they hold as soon as the call returns.
TEST_F(KvDialogTest, AMessageBoxHasOneRedButtonAndLiesModalAbovePanels) {
    eng::Node* panel = eng::Node::create();
    m_scene->addChild(panel, 10000);
    KvDialog* box = KvDialog::showMessageBox("Lost", "Title", nullptr);
    ASSERT_EQ(1u, box->getButtons().size());
    EXPECT_TRUE(isRed(box->getButtons()[0]));
    EXPECT_TRUE(box->isModal());
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(10002, box->getZOrder());
    EXPECT_EQ(box, m_scene->getChildren().back());
    EXPECT_EQ("Title", box->getTitle());
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(120, box->getOpacity()); // the veil
    EXPECT_TRUE(box->isTouchEnable());
}

// Three cells make 240, and 16 more give the width of 256, against 201 from the text. The height
// adds up to 157.
TEST_F(KvDialogTest, AShortTextGetsTheSmallestBoxAndThreeTitlesARedFirstButton) {
    KvDialog* dialog = KvDialog::dialogWithText("Hi", "A", "B", "C", nullptr);
    ASSERT_NE(nullptr, dialog->getContent());
    EXPECT_EQ(eng::Size(185, 64), dialog->getContent()->getContentSize());
    // Three cells of 80 are wider than 185 + 16; the box grows by the button and the margin.
    EXPECT_EQ(eng::Size(256, 64 + 16 + 42 + 35), dialog->getDialogSize());
    ASSERT_EQ(3u, dialog->getButtons().size());
    EXPECT_TRUE(isRed(dialog->getButtons()[0]));
    EXPECT_FALSE(isRed(dialog->getButtons()[1]));
    EXPECT_FALSE(isRed(dialog->getButtons()[2]));
    // The trailing nullptr ends the list of titles, so a list that starts with it gives a dialog
    // without buttons.
    EXPECT_EQ(0u, KvDialog::dialogWithText("Hi", nullptr)->getButtons().size());
    // Null content is accepted too, and the box then falls back to a width of 336.
    KvDialog* empty = KvDialog::dialogWithContent(nullptr, "Ok", nullptr);
    EXPECT_FLOAT_EQ(336, empty->getDialogSize().width);
}

// Closing has two stages. The tap delivers the index and the close notice at once and clears
// isShown, while the node stays in the scene for the closing animation and loses its parent only
// after it.
TEST_F(KvDialogTest, TappingAButtonReportsItsIndexThenCloses) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        DialogLog log;
        KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", "B", "C", nullptr);
        // The scene drops its reference when the animation ends; this one keeps the dialog valid
        // for the parent check that follows.
        dialog->retain();
        dialog->setDelegate(&log);
        dialog->showModalDialog();
        eng::TestKit::advance(0.3f);
        // The centre is read only after the opening time has passed, so the tap lands where the
        // button has come to rest.
        eng::TestKit::tap(centreOf(dialog->getButtons()[index]));
        EXPECT_EQ(std::vector<int>{index}, log.clicks);
        EXPECT_EQ(1, log.closes);
        EXPECT_FALSE(dialog->isShown());
        eng::TestKit::advance(0.2f);
        EXPECT_EQ(nullptr, dialog->getParent());
        dialog->release();
    }
}

// setCloseOnClick(false) holds for the button row only: index 1 is reported and the dialog stays,
// while -1 closes it regardless.
TEST_F(KvDialogTest, TheCloseButtonReportsMinusOneOnceAndClosesEvenWhenClicksKeepItOpen) {
    DialogLog log;
    KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", "B", nullptr);
    dialog->retain();
    dialog->setCloseOnClick(false);
    dialog->showCloseButton();
    dialog->setDelegate(&log);
    dialog->showModalDialog();
    eng::TestKit::advance(0.3f);
    eng::TestKit::tap(centreOf(dialog->getButtons()[1]));
    EXPECT_EQ(std::vector<int>{1}, log.clicks);
    EXPECT_TRUE(dialog->isShown());

    eng::TestKit::tap(centreOf(dialog->getCloseButton()));
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ((std::vector<int>{1, -1}), log.clicks);
    EXPECT_EQ(1, log.closes);
    // The close animation still shows the box: a second tap reports nothing.
    ASSERT_EQ(m_scene, dialog->getParent());
    eng::TestKit::tap(centreOf(dialog->getCloseButton()));
    // Calling the handler directly goes round the touch path, so this proves that the dialog
    // itself refuses a second report, not just that its button no longer takes taps.
    dialog->onButtonIndex(-1);
    EXPECT_EQ((std::vector<int>{1, -1}), log.clicks);
    EXPECT_EQ(1, log.closes);
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(nullptr, dialog->getParent());
    dialog->release();
}

// The first half frees the dialog in the callback and the second closes it there. In both, the
// code that runs after the callback has to cope with what the delegate did.
TEST_F(KvDialogTest, ADelegateMayFreeOrCloseTheDialogInsideItsCallback) {
    DialogLog freeing;
    freeing.freeOnClick = true;
    KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", nullptr);
    dialog->retain();
    dialog->setDelegate(&freeing);
    dialog->showModalDialog();
    // The factory's autoreleased reference must go first. With it gone, only the scene and the
    // test's retain hold the dialog, so the delegate really destroys it during the callback;
    // otherwise the pool would keep it alive and hide a late access.
    eng::AutoreleasePool::instance().drain();
    dialog->onButtonIndex(0);
    EXPECT_EQ(std::vector<int>{0}, freeing.clicks);
    eng::TestKit::step(); // the dialog is gone; nothing touches it any more

    DialogLog closing;
    closing.closeOnClick = true;
    KvDialog* other = KvDialog::dialogWithText("Pick", "A", nullptr);
    other->setDelegate(&closing);
    other->showModalDialog();
    // This dialog would also close by itself after a click, so the delegate's close and its own
    // must together give a single notice.
    other->onButtonIndex(0);
    EXPECT_EQ(1, closing.closes);
}

TEST_F(KvDialogTest, ClosingADialogNeverShownOnlyClearsItsButtonsDelegates) {
    DialogLog log;
    KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", nullptr);
    dialog->setDelegate(&log);
    Clicks other;
    // A delegate of the test's own is put on the button, so the null found later can only come
    // from close(). The dialog's own delegate stays set and hears nothing, because there was no
    // showing to end.
    dialog->getButtons()[0]->m_delegate = &other;
    dialog->close();
    EXPECT_EQ(nullptr, dialog->getButtons()[0]->m_delegate);
    EXPECT_EQ(0, log.closes);
    EXPECT_EQ(&log, dialog->getDelegate());
}

// With two buttons the valid indexes are 0 and 1, so 5 is ignored and the default stays at 0. A
// valid change moves the red style as well: the old default loses it and the new one gains it.
TEST_F(KvDialogTest, TheDefaultButtonMovesOnlyToAnIndexInTheRow) {
    KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", "B", nullptr);
    dialog->setDefultButton(5);
    EXPECT_EQ(0, dialog->getDefaultButton());
    EXPECT_TRUE(isRed(dialog->getButtons()[0]));
    dialog->setDefultButton(1);
    EXPECT_EQ(1, dialog->getDefaultButton());
    EXPECT_FALSE(isRed(dialog->getButtons()[0]));
    EXPECT_TRUE(isRed(dialog->getButtons()[1]));
}

// Content 400 high cannot fit a window 320 high. The lower edge is pinned to 0, so the overflow
// leaves through the top.
TEST_F(KvDialogTest, ADialogTallerThanTheWindowRestsOnItsBottom) {
    eng::Node* tall = eng::Node::create();
    tall->setContentSize(eng::Size(200, 400));
    KvDialog* dialog = KvDialog::dialogWithContent(tall, "Ok", nullptr);
    dialog->showModalDialog();
    eng::TestKit::advance(0.3f);
    const eng::Point bottomLeft = KvNodeHelper::getPositionInScreen(dialog->getBox(), false);
    EXPECT_FLOAT_EQ(0, bottomLeft.y);
    EXPECT_GT(bottomLeft.y + dialog->getBox()->getContentSize().height, 320);
}

TEST_F(KvDialogTest, ADialogThatIsNotModalNeitherDimsNorTakesTouchesOutsideItsButtons) {
    addFrame("under.png", 60, 60);
    Clicks under;
    KvButton* below = KvButton::buttonWithImages("under.png", "under.png", "under.png", "");
    below->m_delegate = &under;
    below->setPosition(40, 40);
    m_scene->addChild(below);
    KvDialog* dialog = KvDialog::dialogWithText("Note", "A", nullptr);
    // show() with an explicit order gives the dialog without veil or touch grab, so the tap at
    // (40, 40) reaches the button underneath.
    dialog->show(10002);
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(0, dialog->getOpacity());
    EXPECT_FALSE(dialog->isTouchEnable());
    eng::TestKit::tap(eng::Point(40, 40));
    EXPECT_EQ(1, under.count);

    KvDialog* modal = KvDialog::dialogWithText("Note", "A", nullptr);
    modal->showModalDialog();
    // The same tap is repeated with a modal dialog on top, and the count stays at 1. No time is
    // stepped before it, so touches are blocked from the moment of showing.
    eng::TestKit::tap(eng::Point(40, 40));
    EXPECT_EQ(1, under.count);
}

TEST_F(KvDialogTest, ASceneChangeEndsAShownDialogWithOneCloseNotice) {
    DialogLog log;
    KvDialog* dialog = KvDialog::dialogWithText("Pick", "A", nullptr);
    // The old scene gives up its reference during the change, so the test needs its own to look at
    // the dialog afterwards.
    dialog->retain();
    dialog->setDelegate(&log);
    dialog->showModalDialog();
    eng::TestKit::runScene(eng::Scene::create());
    EXPECT_EQ(1, log.closes);
    EXPECT_EQ(-1, dialog->getTag());
    EXPECT_EQ(nullptr, dialog->getDelegate());
    EXPECT_FALSE(dialog->isVisible());
    // Entered again, it removes itself shortly after.
    eng::Director::instance()->getRunningScene()->addChild(dialog);
    eng::TestKit::advance(0.1f);
    EXPECT_EQ(nullptr, dialog->getParent());
    // The delegate was dropped at the scene change, so this second removal cannot raise a second
    // notice.
    EXPECT_EQ(1, log.closes);
    dialog->release();
}

TEST_F(KvDialogTest, AWindowGoneBeforeItsBoxIsForgottenByTheBox) {
    // Two boxes report to a window that goes first; a third reports elsewhere.
    auto* window = new DialogLog();
    DialogLog other;
    KvDialog* closedByButton = KvDialog::dialogWithText("Sure?", "A", nullptr);
    KvDialog* endedByScene = KvDialog::dialogWithText("Sure?", "A", nullptr);
    KvDialog* elsewhere = KvDialog::dialogWithText("Sure?", "A", nullptr);
    closedByButton->setDelegate(window);
    endedByScene->setDelegate(window);
    elsewhere->setDelegate(&other);
    for (KvDialog* dialog : {closedByButton, endedByScene, elsewhere})
        dialog->showModalDialog();
    eng::TestKit::advance(0.3f);
    // DialogLog has no destructor of its own, so the boxes must be told while its KvDialogDelegate
    // base is destroyed. Only dialogs pointing at this delegate are cleared; the third keeps its
    // own.
    delete window;
    EXPECT_EQ(nullptr, closedByButton->getDelegate());
    EXPECT_EQ(nullptr, endedByScene->getDelegate());
    EXPECT_EQ(&other, elsewhere->getDelegate());

    // One box ends through close() and another through the scene change. Either path would call
    // into freed memory if it still held the window, while the third box must still deliver its
    // notice.
    closedByButton->close();
    eng::TestKit::advance(0.3f);
    eng::TestKit::runScene(eng::Scene::create());
    EXPECT_EQ(1, other.closes);
}

// A keyboard 100 high leaves 320 - 100 = 220 visible. The dialog shrinks to that height, hangs
// from the top centre at (240, 320), and its box moves to the middle of the rest, 220 / 2 = 110.
TEST_F(KvDialogTest, AKeyboardEventReplacesAModalDialogOverTheVisiblePartAndIsNotClaimed) {
    KvDialog* dialog = KvDialog::dialogWithText("Type", "A", nullptr);
    dialog->showModalDialog();
    eng::TestKit::advance(0.3f);
    g_keyboardHeight = 100;
    EXPECT_FALSE(KvEventCenter::submitEvent(KvDialog::kKeyboardEvent, nullptr));
    // The height is a global, so it is put back before the checks and cannot leak into later
    // tests.
    g_keyboardHeight = 0;
    EXPECT_EQ(eng::Size(480, 220), dialog->getContentSize());
    EXPECT_EQ(eng::Point(0.5f, 1), dialog->getAnchorPoint());
    EXPECT_EQ(eng::Point(240, 320), dialog->getPosition());
    EXPECT_EQ(eng::Point(240, 110), dialog->getBox()->getPosition());
}
