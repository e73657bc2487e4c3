// Founding a union against the stand-in: the checks in their order (an untouched name or mark is
// empty, not its prompt), the encoded query, a broken reply keeping the window, success
// asking for the own union, Cancel bringing the list back only without a union, and the editors
// rising with the keyboard.
#include "UnionScreensFixture.h"

#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/CreateUnionNamePanel.h"
#include "union/CreateUnionPanel.h"
#include "union/UnionUi.h"
#include "union/UnsetOwnerPanel.h"

#include "engine/Director.h"

using namespace Korvane;

namespace {

// The tests type through the real editors and press the real buttons, so the panel's own check()
// decides whether a request leaves. Replies are registered before the tap, and drain() then lets
// the requests finish before routes and windows are compared.
class CreateUnionPanelTest : public KvUnionTest::UnionScreensFixture {
protected:
    // Types the text into the editor the button opens and presses its OK.
    void enter(CreateUnionPanel* panel, bool mark, const char* text) {
        tapOn(mark ? panel->getMarkButton() : panel->getNameButton());
        CreateUnionNamePanel* editor = mark ? panel->getMarkEditor() : panel->getNameEditor();
        // A failed ASSERT leaves this helper only, and the calling test carries on.
        ASSERT_NE(editor, nullptr);
        editor->getField()->getInput()->setText(text);
        tapOn(editor->getOkButton());
    }
};

// Null and an empty string are different inputs: null leaves the editor closed, while "" opens it
// and confirms nothing.
struct FoundCase {
    const char* name; // null: the editor is never opened
    const char* mark;
    const char* failure; // null: the request goes out
};

TEST_F(CreateUnionPanelTest, ChecksInOrder) {
    // The name is judged before the mark, so the first row reports union_81 although both are
    // missing. One character is too short and nine are too long, while two spaces pass the length
    // test and fail as blank with union_2. The eight Chinese characters take 24 bytes in UTF-8 and
    // still pass.
    const FoundCase cases[] = {
        {nullptr, nullptr, "union_81"}, // the prompts are no name
        {"a", "R", "union_81"},
        {"abcdefghi", "R", "union_81"},
        {"  ", "R", "union_2"},
        {"ab", nullptr, "union_3"},
        {"ab", " ", "union_3"},
        {"ab", "", "union_3"},
        {"赤壁之战赤壁之战", "赤", nullptr}, // eight characters, whatever their bytes
        {"ab", "R", nullptr},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(untouched)");
        server.clearRequests();
        KvMessageTip::reset();
        CreateUnionPanel* panel = open<CreateUnionPanel>();
        ASSERT_NE(panel, nullptr);
        // On success the panel closes itself, and the reference keeps it alive for the getParent()
        // check.
        panel->retain();
        if (c.name) enter(panel, false, c.name);
        if (c.mark) enter(panel, true, c.mark);
        // check() returns null when all is well. Both sides turn null into "" because a
        // std::string must not be built from a null pointer.
        EXPECT_EQ(panel->check() ? std::string(panel->check()) : "", c.failure ? c.failure : "");
        // The replies are registered for failing rows too, so an empty request list comes from the
        // check and not from a lack of answers.
        reply("union/addNewUnion", "\"union|addnewunion\":{\"id\":41}");
        reply("union/getSelfUnionInfo", "\"union|getselfunioninfo\":{\"union_info\":{\"id\":41}}");
        tapOn(panel->getOkButton());
        ASSERT_TRUE(drain());
        if (c.failure) {
            EXPECT_TRUE(server.requests().empty());
            EXPECT_EQ(toastText(), UnionUi::text(c.failure));
            // A refused panel stays open and has to be closed by hand before the next row opens
            // its own.
            panel->onClose();
        } else {
            ASSERT_FALSE(routes().empty());
            EXPECT_EQ(routes()[0], "union/addNewUnion");
            EXPECT_EQ(panel->getParent(), nullptr);
        }
        panel->release();
        eng::TestKit::step(30);
    }
}

TEST_F(CreateUnionPanelTest, TheQueryIsEncodedAndSuccessAsksForTheOwnUnion) {
    CreateUnionPanel* panel = open<CreateUnionPanel>();
    panel->retain();
    // Typed raw, the "&" would end the name parameter and the "=" and "%" would be misread, so
    // each must arrive escaped: "&" as %26, "=" as %3D and "%" as %25. The labels still show the
    // text as typed.
    enter(panel, false, "R&D=1%");
    enter(panel, true, "&");
    EXPECT_EQ(panel->getNameLabel()->getString(), "R&D=1%");
    tapOn(panel->getPreviewButton());
    EXPECT_EQ(panel->getPreviewLabel()->getString(), "&");
    reply("union/addNewUnion", "\"union|addnewunion\":{\"id\":41}");
    reply("union/getSelfUnionInfo", "\"union|getselfunioninfo\":{\"union_info\":{\"id\":41}}");
    tapOn(panel->getOkButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(routes(), (std::vector<std::string>{"union/addNewUnion", "union/getSelfUnionInfo"}));
    // Index 0 is the founding request, as the route check above has just established.
    const std::string body = server.requests()[0].body;
    EXPECT_NE(body.find("&name=R%26D%3D1%25&s_name=%26"), std::string::npos) << body;
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(CreateUnionPanelTest, ABrokenReplyKeepsTheWindow) {
    CreateUnionPanel* panel = open<CreateUnionPanel>();
    // Both entries are valid, so the request really goes out and the failure can come from the
    // reply alone.
    enter(panel, false, "RedCliff");
    enter(panel, true, "R");
    reply("union/addNewUnion", "\"union|other\":{}");
    tapOn(panel->getOkButton());
    ASSERT_TRUE(drain());
    // The own union is not asked for after a failed founding.
    EXPECT_EQ(routes(), std::vector<std::string>{"union/addNewUnion"});
    EXPECT_NE(panel->getParent(), nullptr);
    EXPECT_NE(lastDialogText().find("创建失败"), std::string::npos) << lastDialogText();
    EXPECT_EQ(panel->getName(), "RedCliff");
}

TEST_F(CreateUnionPanelTest, CancelBringsTheListBackOnlyWithoutAUnion) {
    for (int unionId : {0, 31}) {
        SCOPED_TRACE(unionId);
        server.clearRequests();
        // Set before the panel opens: 0 stands for no union and must cause one request on Cancel,
        // while 31 must cause none.
        UserData::instance()->setUnionId(unionId);
        CreateUnionPanel* panel = open<CreateUnionPanel>();
        reply("union/getSelfUnionInfo", "\"union|getselfunioninfo\":{\"union_info\":0}");
        tapOn(panel->getCancelButton());
        ASSERT_TRUE(drain());
        EXPECT_EQ(find<CreateUnionPanel>(), nullptr);
        EXPECT_EQ(routes().size(), unionId == 0 ? 1u : 0u);
    }
}

TEST_F(CreateUnionPanelTest, TheEditorsRiseWithTheKeyboard) {
    auto* prompt = open<UnsetOwnerPanel>();
    ASSERT_NE(prompt, nullptr);
    // Cancel takes the prompt out of the scene, and its parent is read afterwards.
    prompt->retain();
    const float middle = eng::Director::instance()->getWinSize().height / 2;
    // The limit agrees with the longest name the founding check accepts.
    EXPECT_EQ(prompt->getField()->getInput()->m_maxChars, 8);
    // The height is passed in directly, so no real keyboard is needed. 200 lifts the frame by 60,
    // and 0 must bring it back exactly to the middle with no offset left over.
    prompt->onBoardChanged(prompt->getField(), 200);
    EXPECT_FLOAT_EQ(prompt->getFrame()->getPositionY(), middle + 60);
    EXPECT_FLOAT_EQ(prompt->getBoardHeight(), 200);
    prompt->onBoardChanged(prompt->getField(), 0);
    EXPECT_FLOAT_EQ(prompt->getFrame()->getPositionY(), middle);
    tapOn(prompt->getCancelButton());
    EXPECT_EQ(prompt->getParent(), nullptr);
    prompt->release();
}

} // namespace
