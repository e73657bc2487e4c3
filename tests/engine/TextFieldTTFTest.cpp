/*
 * Drives a text field through simulated keyboard input and checks its text, its character count,
 * the label shown and whether the keyboard is open. TestKit feeds the typing, the field passes
 * inserts to the Owner delegate, and the delegate's answer decides whether a return key closes the
 * keyboard. The fixture installs a fixed text metric after the reset, so expected widths can be
 * worked out by hand.
 */
#include "engine/FixedTextMetric.h"
#include "engine/GLView.h"
#include "engine/TestKit.h"
#include "engine/TextFieldDelegate.h"
#include "engine/TextFieldTTF.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TextFieldTTFTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
};

struct Owner : eng::TextFieldDelegate {
    // Only a newline looks at keepKeyboard. The false given for other text lets the field take it
    // in, as the typed "x" shows.
    bool onTextFieldInsertText(eng::TextFieldTTF*, const char* text, int length) override {
        inserts.emplace_back(text, static_cast<std::size_t>(length));
        return inserts.back() == "\n" ? keepKeyboard : false;
    }
    std::vector<std::string> inserts;
    bool keepKeyboard = false;
};

TEST_F(TextFieldTTFTest, PlaceholderTypingDeletingAndTheReturnKey) {
    eng::TextFieldTTF* field = eng::TextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 20);
    Owner owner;
    field->setDelegate(&owner);
    EXPECT_EQ(field->getString(), "");
    // The qualified call reads the text of the base label, which is the placeholder while the
    // field's own string is empty.
    EXPECT_EQ(field->LabelTTF::getString(), "name");
    EXPECT_FLOAT_EQ(field->getContentSize().width, 40); // "name" at half the size per character

    eng::GLView* view = eng::GLView::sharedOpenGLView();
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(view->isKeyboardOpen());
    eng::TestKit::typeText("ab中");
    EXPECT_EQ(field->getString(), "ab中");
    EXPECT_EQ(field->getCharCount(), 3);
    eng::TestKit::deleteBackward(); // one character, three bytes
    EXPECT_EQ(field->getString(), "ab");
    eng::TestKit::typeText("\xF0\x9F\x98\x80"); // a four-byte emoji counts once
    EXPECT_EQ(field->getCharCount(), 3);
    eng::TestKit::deleteBackward();
    eng::TestKit::deleteBackward();
    eng::TestKit::deleteBackward();
    eng::TestKit::deleteBackward(); // nothing left: no effect
    EXPECT_EQ(field->LabelTTF::getString(), "name");

    // The return key asks the delegate; refused, the keyboard stays open.
    owner.keepKeyboard = true;
    eng::TestKit::typeText("x\n");
    EXPECT_EQ(field->getString(), "x");
    EXPECT_TRUE(view->isKeyboardOpen());
    owner.keepKeyboard = false;
    eng::TestKit::pressReturn();
    EXPECT_FALSE(view->isKeyboardOpen());
    EXPECT_FALSE(field->isAttachedWithIME());
    // "x\n" reaches the delegate as two inserts, the text and then the newline, while "ab中"
    // arrives whole. Deletions leave no entry.
    EXPECT_EQ(owner.inserts, (std::vector<std::string>{"ab中", "\xF0\x9F\x98\x80", "x", "\n", "\n"}));
}

TEST_F(TextFieldTTFTest, UtfHelpers) {
    EXPECT_EQ(eng::TextFieldTTF::lastCharacterLength(""), 0u);
    EXPECT_EQ(eng::TextFieldTTF::lastCharacterLength("a"), 1u);
    EXPECT_EQ(eng::TextFieldTTF::lastCharacterLength("aé"), 2u);
    // Five continuation bytes without a lead byte: the length stops at 4, the longest a UTF-8
    // character can be.
    EXPECT_EQ(eng::TextFieldTTF::lastCharacterLength("\x80\x80\x80\x80\x80"), 4u); // broken text stays bounded
    EXPECT_EQ(eng::TextFieldTTF::characterCount("中文ab"), 4);
}

} // namespace
