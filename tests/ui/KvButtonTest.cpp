// Buttons through the touch router: frame names and titles per style, pressed and held faces,
// click sounds, press-and-hold counts, dragging, a finger moving away cancelling the press, and
// link buttons with their underline.
#include "ui/KvButton.h"

#include "UiFixture.h"

#include "frame/KvSound.h"
#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchEvent.h"
#include "frame/KvTouchHandler.h"
#include "frame/KvTouchResponder.h"
#include "model/SetFile.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvFlashSprite.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include "engine/AudioEngine.h"
#include "engine/LabelTTF.h"

#include <string>
#include <vector>

using Korvane::KvButton;

namespace {

// Writes one word per callback into the log, so a test can check the order by comparing the whole
// log, or the number of one kind through count(). The log is not cleared between cases unless the
// test does it.
struct Recorder : Korvane::KvButtonDelegate {
    void onButtonClick(KvButton*) override { log.push_back("click"); }
    void onButtonDragStart(KvButton*) override { log.push_back("drag"); }
    void onButtonDown(KvButton*) override { log.push_back("down"); }
    // Other entries are ignored: a log of down, click, click gives 2 for "click".
    int count(const std::string& what) const {
        int n = 0;
        for (const std::string& s : log)
            n += s == what;
        return n;
    }
    std::vector<std::string> log;
};

// A stand-in for a scroll view: takes the touch over once the finger has moved more than 20
// points from where it went down.
class Scroller : public eng::Node, public Korvane::KvTouchResponder, public Korvane::KvTouchDelegate {
public:
    // The scroller is both the responder's node and its own touch delegate, so the touches the
    // router gives it come back to the two overrides below.
    Scroller() : KvTouchResponder(this) {
        setContentSize(eng::Size(480, 320));
        setTouchDelegate(this);
        setIsTouchEnable(true);
    }
    // Kept because later moves are measured from here, not from the previous move; a slow drag in
    // small steps therefore still adds up.
    void onTouchDown(eng::Node*, Korvane::KvTouchEvent* event) override { m_start = event->getLocation(); }
    void onTouchMove(eng::Node*, Korvane::KvTouchEvent* event) override {
        // The limit is strict, so a move of exactly 20 does not cancel. From (100, 100), a move to
        // (115, 100) is 15 and leaves the press alone, while (100, 125) is 25 and cancels it.
        if (event->getLocation().distance(m_start) > 20)
            Korvane::KvTouchHandler::sharedHandler()->cancelBeforeTouch();
    }
    eng::Point m_start;
};

class KvButtonTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A static value, so one set by an earlier test would otherwise carry over into this one.
        Korvane::KvSprite::screenType = 0;
        Korvane::KvTouchHandler::sharedHandler();
        // True means effects are off, whatever the name suggests: the click sound test sets it for
        // its silent case. It has to be false here for the sound checks to record anything.
        Korvane::SetFile::instance()->playsound = false;
        // Registers five faces for each size: up and down, the red pair, and one disabled face
        // that plain and red styles share.
        for (const char* size : {"_four", "_two", "_mini"}) {
            std::string base = std::string("com_btn") + size;
            // The character after the underscore tells the sizes apart: only "_mini" starts with
            // 'm' and gets a width of 40. The resize test needs this difference from the 60 of
            // "_two".
            float w = size[1] == 'm' ? 40 : 60;
            addFrame(base + "_up.png", w, 30);
            addFrame(base + "_down.png", w, 30);
            addFrame(base + "_red_up.png", w, 30);
            addFrame(base + "_red_down.png", w, 30);
            addFrame(base + "_disable.png", w, 30);
        }
        // These two differ in size from the common frames, so a button that takes one of them over
        // visibly changes its content size.
        addFrame("tab_up.png", 50, 20);
        addFrame("big_up.png", 100, 40);
    }
    void TearDown() override {
        // The setting lives in a shared instance that outlasts the fixture, so a case that turned
        // effects off must not leave them off for later tests.
        Korvane::SetFile::instance()->playsound = false;
        UiFixture::TearDown();
    }
    // A common button of style 2 (60 x 30) centred at (100, 100), reporting to m_recorder.
    KvButton* place(KvButton* button, const eng::Point& at = eng::Point(100, 100),
                    eng::Node* parent = nullptr) {
        // One recorder serves all buttons placed in a test, so its counts run on across the cases
        // of a loop unless the log is cleared.
        button->m_delegate = &m_recorder;
        button->setPosition(at);
        (parent ? parent : m_scene)->addChild(button);
        return button;
    }
    // Asks the face what it displays rather than comparing stored frame names, so a button that
    // changed its names without redrawing fails the check.
    static bool shows(KvButton* button, const std::string& name) {
        return button->getFace()->isFrameDisplayed(frame(name));
    }
    // Returns the files of the effects played since the calls were last cleared, in order. Other
    // audio calls are filtered out by their verb.
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& call : eng::AudioEngine::instance()->calls())
            if (call.verb == "playEffect") out.push_back(call.file);
        return out;
    }

    Recorder m_recorder;
};

TEST_F(KvButtonTest, StyleChoosesTheCommonFramesAndTheTitleSize) {
    // The low 16 bits of the style choose the size and 0x10000 chooses red. Styles 1, 3 and 5
    // share the "_four" frames and differ only in their title size: 13, 10.5 and 12. Red changes
    // the up and down frames but keeps the plain disabled one.
    struct Case {
        int style;
        const char* up;
        const char* down;
        const char* disabled;
        float fontSize;
    } cases[] = {
        {1, "com_btn_four_up.png", "com_btn_four_down.png", "com_btn_four_disable.png", 13},
        {2, "com_btn_two_up.png", "com_btn_two_down.png", "com_btn_two_disable.png", 11},
        {3, "com_btn_four_up.png", "com_btn_four_down.png", "com_btn_four_disable.png", 10.5f},
        {4, "com_btn_mini_up.png", "com_btn_mini_down.png", "com_btn_mini_disable.png", 12},
        {5, "com_btn_four_up.png", "com_btn_four_down.png", "com_btn_four_disable.png", 12},
        {0x10002, "com_btn_two_red_up.png", "com_btn_two_red_down.png", "com_btn_two_disable.png", 11},
        {0x10004, "com_btn_mini_red_up.png", "com_btn_mini_red_down.png", "com_btn_mini_disable.png", 12},
        {0x10005, "com_btn_four_red_up.png", "com_btn_four_red_down.png", "com_btn_four_disable.png", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        KvButton* button = KvButton::getCommonButtonV2("Buy now", c.style, "com_click.wav");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getUpFrameName(), c.up);
        EXPECT_EQ(button->getDownFrameName(), c.down);
        EXPECT_EQ(button->getDisabledFrameName(), c.disabled);
        // The red bit is not part of the reported style: 0x10002 comes back as 2.
        EXPECT_EQ(button->getStyle(), c.style & 0xFFFF);
        EXPECT_TRUE(shows(button, c.up));
        EXPECT_EQ(button->getContentSize(), frame(c.up)->getOriginalSize());
        EXPECT_EQ(button->getAnchorPoint(), eng::Point(0.5f, 0.5f));
        ASSERT_NE(button->getTitleLabel(), nullptr);
        EXPECT_EQ(button->getTitleLabel()->getFontSize(), c.fontSize);
        EXPECT_EQ(button->getTitleLabel()->getFontName(), "Arial");
        // The title sits in the middle of the face, at (30, 15) for a 60 x 30 frame.
        EXPECT_EQ(button->getTitleLabel()->getPosition(),
                  eng::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
        EXPECT_EQ(button->getTitleLabel()->m_shadowOffset, eng::Point(0, -1));
        // Done last in each case, because it swaps the face that the checks above look at.
        button->setIsEnable(false);
        EXPECT_TRUE(shows(button, c.disabled));
    }
    // Image buttons have style 0 and take the plain title size.
    KvButton* plain = KvButton::buttonWithTitle("Go", "com_click.wav");
    // It uses the same up frame as style 2, but its title size is 12 and not that style's 11.
    EXPECT_EQ(plain->getStyle(), 0);
    EXPECT_EQ(plain->getUpFrameName(), "com_btn_two_up.png");
    EXPECT_EQ(plain->getTitleLabel()->getFontSize(), 12);
}

TEST_F(KvButtonTest, TwoCharacterTitlesGetASpaceBetween) {
    // The rule counts characters and not bytes: the two-character Chinese title takes several
    // bytes in UTF-8 and still gets its space, while the three-character one is left as it is,
    // like "abc". A single character has nothing to separate.
    struct Case {
        const char* title;
        const char* shown; // null: no title label
    } cases[] = {{"OK", "O K"},     {"A", "A"},           {"abc", "abc"},
                 {"确定", "确 定"}, {"确定吗", "确定吗"}, {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        KvButton* button = KvButton::getCommonButtonV2(c.title, 2, "com_click.wav");
        // An empty title creates no label at all, so the label checks below must be skipped for
        // it.
        if (!c.shown) {
            EXPECT_EQ(button->getTitleLabel(), nullptr);
            continue;
        }
        ASSERT_NE(button->getTitleLabel(), nullptr);
        EXPECT_EQ(button->getTitleLabel()->getString(), c.shown);
        // Replacing the text reuses the label; an empty title removes it.
        Korvane::KvShadowLabel* label = button->getTitleLabel();
        // Three letters, so the text is stored without a space. The pointer comparison proves the
        // label was kept and not rebuilt.
        button->setTitle("Buy");
        EXPECT_EQ(button->getTitleLabel(), label);
        EXPECT_EQ(label->getString(), "Buy");
        button->setTitle("");
        EXPECT_EQ(button->getTitleLabel(), nullptr);
        // Only the face is left as a child, which shows the label was really detached and not just
        // forgotten by the button.
        EXPECT_EQ(button->getChildren().size(), 1u);
    }
    KvButton* unshadowed =
        KvButton::buttonWithTitleImages("", "tab_up.png", "tab_up.png", "tab_up.png", nullptr);
    // The button starts without a label, so this call has to create one; the false turns its
    // shadow off.
    unshadowed->changeTitle("Tab", false);
    EXPECT_FALSE(unshadowed->getTitleLabel()->m_shadowOn);
}

TEST_F(KvButtonTest, TapShowsThePressedFacePlaysTheClickAndReportsOnce) {
    KvButton* button = place(KvButton::getCommonButtonV2("Buy", 2, "com_click.wav"));
    eng::TestKit::touchBegin(0, eng::Point(100, 100));
    EXPECT_TRUE(shows(button, "com_btn_two_down.png"));
    EXPECT_TRUE(button->isPressed());
    // The sound belongs to the finger going down, while the click is reported only when it lifts.
    // The two checks here pin that order.
    EXPECT_EQ(effects(), std::vector<std::string>{"com_click.wav"});
    EXPECT_TRUE(m_recorder.log.empty());
    eng::TestKit::touchEnd(0, eng::Point(100, 100));
    EXPECT_TRUE(shows(button, "com_btn_two_up.png"));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(m_recorder.log, std::vector<std::string>{"click"});
}

TEST_F(KvButtonTest, ClickSoundFollowsTheFactoryAndTheEffectsSwitch) {
    // Covers a default sound, another sound, no sound given as null or as an empty string, and a
    // sound held back by the effects switch.
    struct Case {
        const char* sound;
        bool effectsOff;
        std::vector<std::string> played;
    } cases[] = {
        {"com_click.wav", false, {"com_click.wav"}},
        {"menu_open.wav", false, {"menu_open.wav"}},
        {nullptr, false, {}},
        {"", false, {}},
        {"com_click.wav", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound ? c.sound : "(null)");
        // Clears the recorded calls so that effects() holds only what this case plays.
        eng::AudioEngine::instance()->reset();
        Korvane::SetFile::instance()->playsound = c.effectsOff;
        KvButton* button = place(KvButton::getCommonButtonV2("Buy", 2, c.sound));
        eng::TestKit::tap(eng::Point(100, 100));
        EXPECT_EQ(effects(), c.played);
        // The next case places its button at the same point, so this one has to go or two would
        // compete for the tap.
        button->removeFromParentAndCleanup(true);
    }
    // The log is not cleared in the loop, so the five cases add up to five clicks.
    EXPECT_EQ(m_recorder.count("click"), 5) << "sound or not, the click is reported";
}

TEST_F(KvButtonTest, SameUpAndDownFramesShowTheUpFramePressedScaledWhenAsked) {
    // With the same frame for up and down the face cannot show a press by itself; the scale of
    // 1.15 is the only sign, and only when m_scaleOnPress is set.
    for (bool scaleOnPress : {false, true}) {
        SCOPED_TRACE(scaleOnPress);
        KvButton* button = place(KvButton::buttonWithImages("tab_up.png", "tab_up.png",
                                                            "com_btn_two_disable.png", "com_click.wav"));
        button->m_scaleOnPress = scaleOnPress;
        eng::TestKit::touchBegin(0, eng::Point(100, 100));
        EXPECT_TRUE(shows(button, "tab_up.png"));
        EXPECT_FLOAT_EQ(button->getFace()->getScale(), scaleOnPress ? 1.15f : 1.0f);
        eng::TestKit::touchEnd(0, eng::Point(100, 100));
        // Holds for both rounds: a scaled face must return to 1 on release, and an unscaled one
        // must never have left it.
        EXPECT_FLOAT_EQ(button->getFace()->getScale(), 1.0f);
        button->removeFromParentAndCleanup(true);
    }
}

TEST_F(KvButtonTest, HeldStateKeepsTheFaceAndTitleColoursThroughPresses) {
    KvButton* button = place(KvButton::getCommonButtonV2("Tab", 2, "com_click.wav"));
    // Colours are stored per state, so these two take effect only while the pressed state is
    // shown.
    button->setTextColor(eng::Color3B(255, 200, 0), Korvane::KvButtonStatePressed);
    button->setShadowColor(eng::Color3B(80, 0, 0), Korvane::KvButtonStatePressed);
    button->m_heldState = Korvane::KvButtonStatePressed;
    // Assigning the held state is a plain field write and redraws nothing, so the pressed face has
    // to be shown by hand once.
    button->showDisplayFrameByState(Korvane::KvButtonStatePressed);
    // The second round starts from what the first release left behind, so a release that fell back
    // to the normal state would show up.
    for (int round = 0; round < 2; ++round) {
        eng::TestKit::touchBegin(0, eng::Point(100, 100));
        EXPECT_TRUE(shows(button, "com_btn_two_down.png"));
        eng::TestKit::touchEnd(0, eng::Point(100, 100));
        EXPECT_TRUE(shows(button, "com_btn_two_down.png"));
        EXPECT_EQ(button->getTitleLabel()->getColor(), eng::Color3B(255, 200, 0));
        EXPECT_EQ(button->getTitleLabel()->m_shadowColor, eng::Color3B(80, 0, 0));
    }
    // A disabled held button keeps its face too.
    button->setIsEnable(false);
    EXPECT_TRUE(shows(button, "com_btn_two_down.png"));
    // Holding a face does not block the button: each of the two rounds still reported its click.
    EXPECT_EQ(m_recorder.count("click"), 2);
}

TEST_F(KvButtonTest, TitleShadowShowsOnlyWhenItsColourDiffers) {
    KvButton* button = KvButton::getCommonButtonV2("Buy", 2, "com_click.wav");
    EXPECT_EQ(button->getTitleLabel()->m_shadowOpacity, 255);
    // Equal text and shadow colours hide the shadow through its opacity of 0; the next call gives
    // different colours and brings it back to 255.
    button->setTitleColor(eng::Color3B::BLACK, eng::Color3B::BLACK);
    EXPECT_EQ(button->getTitleLabel()->m_shadowOpacity, 0);
    button->setTitleColor(eng::Color3B::WHITE, eng::Color3B::BLACK);
    EXPECT_EQ(button->getTitleLabel()->m_shadowOpacity, 255);
    button->setTitleFontSize(15);
    EXPECT_EQ(button->getTitleLabel()->getFontSize(), 15);
    // setTextColor redraws the normal state at once.
    button->setTextColor(eng::Color3B::RED, Korvane::KvButtonStateNormal);
    EXPECT_EQ(button->getTitleLabel()->getColor(), eng::Color3B::RED);
}

TEST_F(KvButtonTest, DisabledButtonLetsTheTouchThroughToTheOneBehind) {
    Recorder behind;
    KvButton* back = KvButton::getCommonButtonV2("Back", 2, "com_click.wav");
    // The back button gets its own recorder, so the log shows which of the two overlapping buttons
    // took a touch.
    back->m_delegate = &behind;
    back->setPosition(eng::Point(100, 100));
    m_scene->addChild(back);
    KvButton* front = place(KvButton::getCommonButtonV2("Front", 2, "com_click.wav"));
    // Both buttons cover this point. The front one was added later and takes the touch alone.
    eng::TestKit::tap(eng::Point(100, 100));
    EXPECT_EQ(m_recorder.count("click"), 1);
    EXPECT_EQ(behind.count("click"), 0);

    front->setIsEnable(false);
    EXPECT_FALSE(front->isEnable());
    EXPECT_TRUE(shows(front, "com_btn_two_disable.png"));
    // Drops the sound of the first tap, so that the count of one below belongs to the second touch
    // only.
    eng::AudioEngine::instance()->clearCalls();
    eng::TestKit::touchBegin(0, eng::Point(100, 100));
    EXPECT_TRUE(shows(front, "com_btn_two_disable.png"));
    EXPECT_EQ(effects().size(), 1u) << "only the button behind clicks";
    eng::TestKit::touchEnd(0, eng::Point(100, 100));
    // Still the 1 from the first tap: the disabled button added nothing.
    EXPECT_EQ(m_recorder.count("click"), 1);
    EXPECT_EQ(behind.count("click"), 1);

    front->setIsEnable(true);
    EXPECT_TRUE(shows(front, "com_btn_two_up.png"));
}

TEST_F(KvButtonTest, PressAndHoldReportsTheDownAndTheEnd) {
    // A hold logs "click" when it ends, wherever the finger lifts, and once more when the release
    // counts as on the button. The right edge is at 100 + 30 = 130, so 145 is 15 outside and still
    // counts, giving 2, while 155 is 25 outside and gives 1.
    struct Case {
        const char* what;
        eng::Point release;
        int clicks;
    } cases[] = {
        {"inside", {100, 100}, 2},
        {"15 points outside", {145, 100}, 2},
        {"25 points outside", {155, 100}, 1},
        {"far away", {400, 300}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by all cases, and the checks below expect the counts of one case
        // only.
        m_recorder.log.clear();
        KvButton* button = place(KvButton::getCommonButtonV2("Hold", 2, "com_click.wav"));
        button->m_pressAndHold = true;
        eng::TestKit::touchBegin(0, eng::Point(100, 100));
        // Reported at once on touch down. Without m_pressAndHold the log stays empty until the
        // release, as the tap test shows.
        EXPECT_EQ(m_recorder.log, std::vector<std::string>{"down"});
        eng::TestKit::touchMove(0, c.release);
        eng::TestKit::touchEnd(0, c.release);
        EXPECT_EQ(m_recorder.count("down"), 1);
        EXPECT_EQ(m_recorder.count("click"), c.clicks);
        button->removeFromParentAndCleanup(true);
    }
}

TEST_F(KvButtonTest, FingerMovingAwayCancelsThePress) {
    // Alone, the button still clicks when released 15 points past its edge but not at 25. In the
    // scroller the distance moved decides: (100, 125) is only 10 points above the top edge at 115,
    // yet the move of 25 exceeds the scroller's 20 and ends the press.
    struct Case {
        const char* what;
        bool inScroller;
        eng::Point to;
        int clicks;
    } cases[] = {
        {"plain, small wobble", false, {110, 105}, 1},
        {"plain, released 15 points outside", false, {145, 100}, 1},
        {"plain, released 25 points outside", false, {155, 100}, 0},
        {"scroller, 15 points", true, {115, 100}, 1},
        {"scroller, 25 points", true, {100, 125}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_recorder.log.clear();
        Scroller* scroller = nullptr;
        if (c.inScroller) {
            scroller = new Scroller();
            scroller->autorelease();
            m_scene->addChild(scroller);
        }
        KvButton* button =
            place(KvButton::getCommonButtonV2("Buy", 2, "com_click.wav"), eng::Point(100, 100), scroller);
        eng::TestKit::touchBegin(0, eng::Point(100, 100));
        EXPECT_TRUE(button->isPressed());
        eng::TestKit::touchMove(0, c.to);
        // The scroller takes over during the move, so the button must already be back to its
        // normal face before the finger lifts.
        if (c.inScroller && c.clicks == 0) {
            EXPECT_FALSE(button->isPressed());
            EXPECT_TRUE(shows(button, "com_btn_two_up.png"));
        }
        // The release is sent after a cancelled press too; it must not bring the click back.
        eng::TestKit::touchEnd(0, c.to);
        EXPECT_EQ(m_recorder.count("click"), c.clicks);
        EXPECT_TRUE(shows(button, "com_btn_two_up.png"));
        (scroller ? static_cast<eng::Node*>(scroller) : button)->removeFromParentAndCleanup(true);
    }
}

TEST_F(KvButtonTest, DraggableButtonFollowsTheFingerWithoutPressedFaceOrSound) {
    KvButton* button = place(KvButton::getCommonButtonV2("Drag", 2, "com_click.wav"));
    button->m_draggable = true;
    eng::TestKit::touchBegin(0, eng::Point(100, 100));
    // Dragging starts on touch down, before any movement, and takes the place of the press: no
    // pressed face and no sound.
    EXPECT_EQ(m_recorder.log, std::vector<std::string>{"drag"});
    EXPECT_TRUE(button->isDragging());
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(shows(button, "com_btn_two_up.png"));
    EXPECT_TRUE(effects().empty());
    eng::TestKit::touchMove(0, eng::Point(130, 110));
    // The touch began at the button's centre, so the two moves of (30, 10) and (70, 40) bring that
    // centre from (100, 100) exactly under the finger at (200, 150).
    eng::TestKit::touchMove(0, eng::Point(200, 150));
    EXPECT_EQ(button->getPosition(), eng::Point(200, 150));
    eng::TestKit::touchEnd(0, eng::Point(200, 150));
    EXPECT_FALSE(button->isDragging());
    // A drag still ends with a click report. The extra parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"drag", "click"}));
    // Not dragging: moves no longer shift it.
    eng::TestKit::touchBegin(0, eng::Point(10, 10));
    eng::TestKit::touchMove(0, eng::Point(40, 40));
    eng::TestKit::touchEnd(0, eng::Point(40, 40));
    EXPECT_EQ(button->getPosition(), eng::Point(200, 150));
}

// Closes the panel (removes the button) as soon as the finger goes down.
struct Closer : Recorder {
    void onButtonDown(KvButton* button) override {
        // Logs "down" through the base before the button is detached.
        Recorder::onButtonDown(button);
        button->removeFromParentAndCleanup(true);
    }
};

TEST_F(KvButtonTest, ButtonRemovedDuringThePressReportsNoClick) {
    Closer closer;
    KvButton* button = KvButton::getCommonButtonV2("Close", 2, "com_click.wav");
    button->setPosition(eng::Point(100, 100));
    m_scene->addChild(button);
    // Set by hand instead of through place(), which would report to m_recorder.
    button->m_delegate = &closer;
    // Needed for the test to work at all: the down callback, which removes the button, comes only
    // with press-and-hold.
    button->m_pressAndHold = true;
    eng::TestKit::touchBegin(0, eng::Point(100, 100));
    // The button is read after its removal, so the object has to stay alive past being detached
    // from its parent.
    EXPECT_EQ(button->getParent(), nullptr);
    eng::TestKit::touchEnd(0, eng::Point(100, 100));
    // The hold's end still arrives through the release; the click through "up inside" does not.
    EXPECT_EQ(closer.log, (std::vector<std::string>{"down", "click"}));
}

TEST_F(KvButtonTest, NewFramesResizeTheButtonAndTheStyleStays) {
    KvButton* button = KvButton::getCommonButtonV2("Buy", 4, "com_click.wav");
    EXPECT_EQ(button->getContentSize(), eng::Size(40, 30));
    // Switches the frames only: the reported style stays 4 and the title keeps that style's size
    // of 12, though the face and the content size become those of style 2.
    button->setStyle(2);
    EXPECT_EQ(button->getStyle(), 4);
    EXPECT_EQ(button->getTitleLabel()->getFontSize(), 12);
    EXPECT_TRUE(shows(button, "com_btn_two_up.png"));
    EXPECT_EQ(button->getContentSize(), eng::Size(60, 30));
    EXPECT_EQ(button->getTitleLabel()->getPosition(), eng::Point(30, 15)) << "title follows the face";

    button->changImages("big_up.png", "big_up.png", "big_up.png", true);
    EXPECT_EQ(button->getContentSize(), eng::Size(100, 40));
    // The face is centred again in the new size: half of 100 x 40.
    EXPECT_EQ(button->getFace()->getPosition(), eng::Point(50, 20));
    button->changImages("missing.png", "missing.png", "missing.png", true);
    EXPECT_TRUE(shows(button, "big_up.png")) << "an unknown frame leaves the face";

    button->setCommonSelImages(true, "tab_up.png");
    EXPECT_TRUE(shows(button, "tab_up.png"));
    // Turning the selection off goes back to the frames of the button's own style, 4, and not to
    // the "_two" frames that setStyle(2) put in earlier.
    button->setCommonSelImages(false, nullptr);
    EXPECT_EQ(button->getUpFrameName(), "com_btn_mini_up.png");
    EXPECT_TRUE(shows(button, "com_btn_mini_up.png"));
}

TEST_F(KvButtonTest, FlashPulsesOverTheFace) {
    KvButton* button = KvButton::getCommonButtonV2("Buy", 2, "com_click.wav");
    button->openFlash();
    ASSERT_NE(button->getFlash(), nullptr);
    // The flash starts fully transparent, so opening it does not make the button jump in
    // brightness.
    EXPECT_EQ(button->getFlash()->getOpacity(), 0);
    EXPECT_EQ(button->getFlash()->getPosition(), button->getFace()->getPosition());
    Korvane::KvFlashSprite* flash = button->getFlash();
    // Opening twice must keep the running flash rather than stack a second one over it.
    button->openFlash();
    EXPECT_EQ(button->getFlash(), flash);
    button->closeFlash();
    EXPECT_EQ(button->getFlash(), nullptr);
    // The face and the title remain, so the flash is gone from the children as well as from the
    // getter.
    EXPECT_EQ(button->getChildren().size(), 2u);
}

TEST_F(KvButtonTest, LinkButtonIsUnderlinedByTheTextWidth) {
    // The fixed metric: 0.5 x the size per character, so underscores are 6 points wide at 12.
    struct Case {
        const char* text;
        float size;
        const char* underline;
    } cases[] = {{"Help", 12, "____"}, {"Hello!", 12, "______"}, {"abc", 10, "___"}, {"Go", 10, "__"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KvButton* link = KvButton::buttonWithURL(c.text, eng::Color3B::GREEN, c.size,
                                                 eng::TextHAlignment::Center, "com_click.wav");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->getLinkLabel()->getString(), c.text);
        EXPECT_EQ(link->getUnderlineLabel()->getString(), c.underline);
        float width = link->getUnderlineLabel()->getContentSize().width;
        // The width follows the underline, while the height is 15 for both font sizes. The text is
        // centred at 7.5 and the underline sits 1.5 points lower.
        EXPECT_EQ(link->getContentSize(), eng::Size(width, 15));
        EXPECT_EQ(link->getLinkLabel()->getPosition(), eng::Point(width / 2, 7.5f));
        EXPECT_EQ(link->getUnderlineLabel()->getPosition(), eng::Point(width / 2, 6));
        EXPECT_EQ(link->getLinkLabel()->getColor(), eng::Color3B::GREEN);
    }
    KvButton* left = place(KvButton::buttonWithURL("Notice", eng::Color3B::WHITE, 12,
                                                   eng::TextHAlignment::Left, "com_click.wav"));
    // Left alignment moves the anchor and the position of the text to x = 0, so a longer text
    // grows to the right only.
    EXPECT_EQ(left->getLinkLabel()->getAnchorPoint(), eng::Point(0, 0.5f));
    EXPECT_EQ(left->getLinkLabel()->getPosition(), eng::Point(0, 7.5f));
    EXPECT_EQ(left->getUnderlineLabel()->getPosition(), eng::Point(0, 6));
    EXPECT_EQ(left->getFaceNode()->getAnchorPoint(), eng::Point(0, 0.5f));
    left->setURLText("Notice board");
    // Changing the text must also rebuild the underline and the touch area: 12 characters of 6
    // points give the width of 72 checked next.
    EXPECT_EQ(left->getUnderlineLabel()->getString(), std::string(12, '_'));
    EXPECT_EQ(left->getContentSize(), eng::Size(72, 15));
    left->setURLTextColor(eng::Color3B::RED);
    EXPECT_EQ(left->getUnderlineLabel()->getColor(), eng::Color3B::RED);
    eng::TestKit::tap(eng::Point(100, 100));
    EXPECT_EQ(m_recorder.count("click"), 1);
}

TEST_F(KvButtonTest, NodeButtonScalesItsNodeOnPress) {
    eng::LabelTTF* node = eng::LabelTTF::create("Icon", "Arial", 20);
    // The given node takes the place of the image face, and the null sound is why no effect is
    // expected at the end.
    KvButton* button = place(KvButton::buttonWithNode(node, nullptr));
    button->m_scaleOnPress = true;
    // The button takes its size from the node and then centres the node in it.
    EXPECT_EQ(button->getContentSize(), node->getContentSize());
    EXPECT_EQ(node->getPosition(),
              eng::Point(node->getContentSize().width / 2, node->getContentSize().height / 2));
    eng::TestKit::touchBegin(0, eng::Point(100, 100));
    // The same press scale as for image faces, applied to the node itself.
    EXPECT_FLOAT_EQ(node->getScale(), 1.15f);
    eng::TestKit::touchEnd(0, eng::Point(100, 100));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(m_recorder.count("click"), 1);
    EXPECT_TRUE(effects().empty());
}

} // namespace
