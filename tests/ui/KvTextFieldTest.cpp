// The text entry: focus by tap and loss by a tap elsewhere, typing within the character limit
// (Chinese and emoji count one each), the stored text exactly as typed, password masking with the
// 2 s re-mask, the keyboard height reaching the delegate, and the scroll-left of long text.
#include "UiFixture.h"

#include "ui/KvTextField.h"
#include "ui/KvTextFieldDelegate.h"
#include "ui/KvTextInput.h"
#include "ui/KvUTF8Char.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDispatcher.h"

#include <string>
#include <vector>

using Korvane::KvTextField;
using Korvane::KvTextFieldDelegate;
using Korvane::KvTextInput;
using Korvane::KvUTF8Char;

namespace {

// Drives a text entry through simulated taps, typed text, keyboard events and passing time, then
// compares what the field stores with what it shows. The fixture puts a field at (100, 40) in the
// scene with a recorder as its delegate, and the tests read the recorder's events to see what was
// reported and how often. Focus comes first in the typing tests, since text is sent to the
// engine's kit and not to the field itself. The stored text is read from the field, and the
// displayed, possibly masked, text from its inner input.
const std::string kBullet = "\xE2\x80\xA2";

// Each bullet takes three bytes in UTF-8, so n bullets are 3n bytes long. That gap between bytes
// and characters is what the password tests rely on.
std::string bullets(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += kBullet;
    return s;
}

// Keeps events in the order they arrive, while the keyboard height goes to its own field and adds
// no event. Height starts at -1, which differs from the 0 reported when the keyboard hides.
struct Recorder : KvTextFieldDelegate {
    std::vector<std::string> events;
    float height = -1;
    float moveFieldBy = 0;
    void onFocus(KvTextField*) override { events.push_back("focus"); }
    void onBlur(KvTextField*) override { events.push_back("blur"); }
    void onBoardChanged(KvTextField* field, float h) override {
        height = h;
        // What a form does: lift the field above the keyboard.
        field->setPositionY(40 + h);
    }
    void onTextChanged(KvTextField*) override { events.push_back("changed"); }
    void onLimitCount(KvTextField*) override { events.push_back("limit"); }
    void onKeyReturn(KvTextField*) override { events.push_back("return"); }
    void onTextBound(KvTextField*) override { events.push_back("bound"); }
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events)
            n += x == e;
        return n;
    }
};

class KvTextFieldTest : public KvUiTest::UiFixture {
protected:
    // The base SetUp has to run first, because the field is added to m_scene here. The closing
    // step runs before any tap, as it does wherever a test adds a field or touch handler of its
    // own.
    void SetUp() override {
        UiFixture::SetUp();
        m_field = KvTextField::create(12);
        ASSERT_NE(m_field, nullptr);
        m_field->setPosition(eng::Point(100, 40));
        m_field->m_delegate = &m_recorder;
        m_scene->addChild(m_field);
        eng::TestKit::step();
    }
    eng::GLView* view() { return eng::GLView::sharedOpenGLView(); }
    KvTextInput* input() { return m_field->getInput(); }

    KvTextField* m_field = nullptr;
    Recorder m_recorder;
};

TEST(KvUTF8CharTest, CountsCutsAndWidthsByLeadByte) {
    EXPECT_EQ(KvUTF8Char::getUTF8CharCount(nullptr), 0);
    // One single-byte, one three-byte and one four-byte character: eight bytes, but a count of 3.
    EXPECT_EQ(KvUTF8Char::getUTF8CharCount("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), 3);
    char buffer[16];
    KvUTF8Char::cutUTF8String("\xE4\xB8\xAD\xE6\x96\x87xy", buffer, 2);
    EXPECT_STREQ(buffer, "\xE4\xB8\xAD\xE6\x96\x87");
    // Width is not the count: the string has two characters but measures 3, as the three-byte one
    // takes two columns.
    EXPECT_EQ(KvUTF8Char::getUTF8CharWidth("a\xE4\xB8\xAD"), 3);
    // A lead byte promising more than is there stops at the end.
    EXPECT_EQ(KvUTF8Char::getUTF8CharCount("\xF0\x9F"), 1);
}

TEST_F(KvTextFieldTest, TapFocusesAndOpensKeyboardTapElsewhereBlursAndStillReachesBelow) {
    eng::TestKit::tap(eng::Point(110, 50));
    EXPECT_TRUE(m_field->isFocused());
    EXPECT_TRUE(view()->isKeyboardOpen());
    EXPECT_TRUE(m_field->getCaret()->isVisible());
    eng::TestKit::advance(0.45f);
    EXPECT_FALSE(m_field->getCaret()->isVisible()); // blinking
    EXPECT_EQ(m_recorder.count("focus"), 1);

    // A tap inside keeps the focus.
    eng::TestKit::tap(eng::Point(150, 50));
    EXPECT_TRUE(m_field->isFocused());

    // Stands for whatever lies under the field. It can count the touch only if the field, while
    // losing focus, lets that touch go on.
    struct Below : eng::TargetedTouchDelegate {
        int began = 0;
        bool touchBegan(eng::Touch*, eng::Event*) override { return ++began, true; }
    } below;
    eng::Director::instance()->getTouchDispatcher()->addTargetedDelegate(&below, 200, true);
    eng::TestKit::step();
    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_FALSE(m_field->isFocused());
    EXPECT_FALSE(view()->isKeyboardOpen());
    EXPECT_FALSE(m_field->getCaret()->isVisible());
    EXPECT_EQ(m_recorder.count("blur"), 1);
    EXPECT_EQ(below.began, 1);
    // The dispatcher was given the address of a local, so it must be taken out before the test
    // returns. Only EXPECT checks come before this line, so it is reached even when one of them
    // fails.
    eng::Director::instance()->getTouchDispatcher()->removeDelegate(&below);
}

TEST_F(KvTextFieldTest, InsideAndOutsideAreMeasuredOnTheScreenForANestedField) {
    eng::Node* panel = eng::Node::create();
    panel->setPosition(eng::Point(200, 100));
    m_scene->addChild(panel);
    KvTextField* nested = KvTextField::create(12);
    nested->setPosition(eng::Point(10, 10));
    panel->addChild(nested);
    eng::TestKit::step();
    nested->setFocus(true);
    eng::TestKit::step();
    // The panel at (200, 100) and the field at (10, 10) put the field's origin at (210, 110) on
    // the screen, so this tap lands 5 points inside it.
    eng::TestKit::tap(eng::Point(215, 115));
    EXPECT_TRUE(nested->isFocused());
    // Inside the field's rectangle in its parent's space, but not on the screen.
    eng::TestKit::tap(eng::Point(15, 15));
    EXPECT_FALSE(nested->isFocused());
}

TEST_F(KvTextFieldTest, KeyboardStaysOpenOnBlurWhenTheFieldKeepsIt) {
    m_field->m_closeKeyboardWithFocus = false;
    m_field->setFocus(true);
    eng::TestKit::step();
    // With the flag off, neither the return key nor the later blur closes the keyboard; with the
    // default setting the return key does close it.
    eng::TestKit::pressReturn();
    EXPECT_TRUE(view()->isKeyboardOpen());
    EXPECT_EQ(m_recorder.count("return"), 1);
    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_FALSE(m_field->isFocused());
    EXPECT_TRUE(view()->isKeyboardOpen());
}

TEST_F(KvTextFieldTest, LimitCutsPastedTextAndReportsTheNextKey) {
    input()->m_maxChars = 10;
    m_field->setFocus(true);
    eng::TestKit::typeText("abcdefgh");
    // Eight characters are in and the limit is 10, so only "12" of the six fits. A cut paste is
    // not reported; the limit event comes with the next key, when there is no room left at all.
    eng::TestKit::typeText("123456");
    EXPECT_STREQ(m_field->getString(), "abcdefgh12");
    EXPECT_EQ(m_recorder.count("limit"), 0);
    eng::TestKit::typeText("z");
    EXPECT_EQ(m_recorder.count("limit"), 1);
    EXPECT_STREQ(m_field->getString(), "abcdefgh12");
}

TEST_F(KvTextFieldTest, WideCharactersCountOneEach) {
    input()->m_maxChars = 3;
    m_field->setFocus(true);
    // Four characters in 13 bytes. The limit of 3 keeps the first three, which are 10 bytes, so
    // the cut falls between characters and never inside one.
    eng::TestKit::typeText("\xE4\xB8\xAD\xF0\x9F\x98\x80\xE6\x96\x87\xE5\xAD\x97");
    EXPECT_STREQ(m_field->getString(), "\xE4\xB8\xAD\xF0\x9F\x98\x80\xE6\x96\x87");
    EXPECT_EQ(input()->getLength(), 3);
}

TEST_F(KvTextFieldTest, StoresExactlyWhatWasTyped) {
    m_field->setIsPassword(true);
    m_field->setFocus(true);
    eng::TestKit::typeText("ab\xE4\xB8\xAD");
    eng::TestKit::pressReturn();
    EXPECT_STREQ(m_field->getString(), "ab\xE4\xB8\xAD"); // the return key is not text
    EXPECT_EQ(m_recorder.count("return"), 1);
    EXPECT_FALSE(view()->isKeyboardOpen());
    m_field->setFocus(true);
    eng::TestKit::deleteBackward();
    EXPECT_STREQ(m_field->getString(), "ab"); // one whole character
    // After a delete the display is fully masked at once, with no character left readable.
    EXPECT_EQ(input()->getString(), bullets(2));
    eng::TestKit::deleteBackward();
    eng::TestKit::deleteBackward();
    // Only two characters were left, so this third delete meets empty text and must leave it
    // empty.
    eng::TestKit::deleteBackward();
    EXPECT_STREQ(m_field->getString(), "");
}

// Fully masked, these two characters would show as six bullets. The limit of 2 therefore has to be
// counted on the typed text, or the second character would be refused.
TEST_F(KvTextFieldTest, PasswordLimitCountsCharactersNotMaskBytes) {
    m_field->setIsPassword(true);
    input()->m_maxChars = 2;
    m_field->setFocus(true);
    eng::TestKit::typeText("\xE4\xB8\xAD");
    eng::TestKit::typeText("\xE6\x96\x87");
    EXPECT_STREQ(m_field->getString(), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(m_recorder.count("limit"), 0);
    eng::TestKit::typeText("x");
    EXPECT_EQ(m_recorder.count("limit"), 1);
}

TEST_F(KvTextFieldTest, PasswordShowsTheLastCharacterForTwoSecondsThenOneBulletPerByte) {
    m_field->setIsPassword(true);
    m_field->setFocus(true);
    eng::TestKit::typeText("a");
    eng::TestKit::typeText("\xE4\xB8\xAD");
    // Typing the second character masks the first at once; only the newest stays readable.
    EXPECT_EQ(input()->getString(), kBullet + "\xE4\xB8\xAD");
    EXPECT_TRUE(input()->isMaskPending());
    eng::TestKit::advance(1.9f);
    EXPECT_EQ(input()->getString(), kBullet + "\xE4\xB8\xAD");
    // Brings the total to 2.1 s, just past the re-mask time. The mask then has one bullet for "a"
    // and three for the three-byte character, four in all, while getText still returns what was
    // typed.
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(input()->getString(), bullets(4));
    EXPECT_FALSE(input()->isMaskPending());
    EXPECT_STREQ(input()->getText(), "a\xE4\xB8\xAD");
    m_field->setIsPassword(false);
    EXPECT_EQ(input()->getString(), "a\xE4\xB8\xAD");
}

TEST_F(KvTextFieldTest, KeyboardHeightMovesTheField) {
    m_field->setFocus(true);
    eng::TestKit::keyboardShow(120);
    EXPECT_FLOAT_EQ(m_recorder.height, 120);
    EXPECT_FLOAT_EQ(m_field->getPositionY(), 160);
    eng::TestKit::keyboardHide();
    EXPECT_FLOAT_EQ(m_recorder.height, 0);
    EXPECT_FLOAT_EQ(m_field->getPositionY(), 40);
}

TEST_F(KvTextFieldTest, LongTextScrollsLeftAndKeepsTheCaretAtItsEnd) {
    m_field->setContentSize(eng::Size(40, 20));
    m_field->setFocus(true);
    eng::TestKit::typeText("ab");
    EXPECT_FLOAT_EQ(input()->getPositionX(), 0);
    EXPECT_EQ(m_recorder.count("bound"), 0);
    eng::TestKit::typeText("cdefghijkl");
    eng::TestKit::typeText("m");
    // The event comes once per insertion that overflows, not once per character: one for the
    // ten-character text and one for "m".
    EXPECT_EQ(m_recorder.count("bound"), 2);
    float w = input()->getContentSize().width;
    float c = m_field->getCaret()->getContentSize().width;
    // Text and caret together end at the field's right edge, so x goes negative once they are
    // wider than 40. The caret then stands at 40 - c, however long the text grows.
    EXPECT_FLOAT_EQ(input()->getPositionX(), 40 - (w + c));
    EXPECT_FLOAT_EQ(m_field->getCaret()->getPositionX(), input()->getPositionX() + w);
}

TEST_F(KvTextFieldTest, ExitClosesTheKeyboardAndDropsTheTouchHandler) {
    m_field->setFocus(true);
    eng::TestKit::step();
    // Checked while the field is still in the scene, so that the false result after removal shows
    // the handler was dropped and not that it was missing all along.
    EXPECT_TRUE(eng::Director::instance()->getTouchDispatcher()->isRegistered(m_field));
    m_field->removeFromParent();
    eng::TestKit::step();
    EXPECT_FALSE(view()->isKeyboardOpen());
    EXPECT_FALSE(eng::Director::instance()->getTouchDispatcher()->isRegistered(m_field));
}

TEST_F(KvTextFieldTest, TheFocusAttachesWithTheChosenKeyboardAndTheInputsReturnKey) {
    // A keyboard of -1 means none was chosen: a plain field then attaches with 0 and a password
    // field with 1. An explicit choice such as 4 wins in both modes.
    const struct {
        int keyboard;
        bool password;
        int attached;
    } cases[] = {{-1, false, 0}, {-1, true, 1}, {4, false, 4}, {4, true, 4}};
    for (const auto& c : cases) {
        // Detaching first gives each case an attach of its own, so the values checked belong to
        // this case and not to the one before.
        m_field->detachIme();
        m_field->setKeyboardType(c.keyboard);
        m_field->setIsPassword(c.password);
        input()->m_returnKeyType = 7;
        m_field->setFocus(true);
        EXPECT_EQ(input()->getKeyboardType(), c.attached) << c.keyboard << " " << c.password;
        EXPECT_EQ(input()->getReturnKeyType(), 7);
    }
    m_field->detachIme();
}

} // namespace
