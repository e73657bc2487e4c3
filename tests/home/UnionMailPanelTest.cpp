// The mail composer headless against the demo world: the rest and editing layouts by focus and
// keyboard height, the return-key chain, the limits in UTF-8 characters, the three trimmed checks
// with their toasts, the percent-encoded query of both modes reaching the named role's box or every
// union member's, and the three answers (sent, refused, without its member).
#include "MailFixture.h"

#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

namespace Korvane {

namespace {

// Opens the mail composer in a chosen mode, fills its fields and calls its key and button handlers
// directly, then compares layout, toasts, boxes, request bodies and server mailboxes with fixed
// expectations. open() keeps a reference in composer, which the other helpers and the tests read.
// A test that sends must call settle(), or poll for a box, before it looks at results, because the
// reply arrives over a real socket.
class UnionMailPanelTest : public MailFixture {
protected:
    void TearDown() override {
        // The reference goes first, so the composer is not still held when the base class resets
        // the scene and the test kit.
        eng::clearRef(composer);
        MailFixture::TearDown();
    }
    // Held by the test too, so a composer that closed can still be asked whether it did.
    UnionMailPanel* open(int mode, const char* name) {
        // Each call replaces the held composer, which lets a test open several in a loop. A failed
        // create leaves null, which the callers' ASSERT_NE catches.
        eng::setRef(composer, UnionMailPanel::create(mode, name));
        if (composer) composer->showInScene(false);
        return composer;
    }
    static void typeInto(KvTextField* field, const std::string& text) { field->getInput()->setString(text); }
    // Reads the whole log rather than what is new since the last call, so the count covers the
    // entire test.
    std::vector<devserver::GameRequest> sends() {
        std::vector<devserver::GameRequest> out;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == "mail/sendMail" || r.route == "union/sendMail") out.push_back(r);
        return out;
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> out;
        std::vector<KvDialog*> boxes = openBoxes();
        // Only the topmost box is searched; with no box open the result is empty.
        if (!boxes.empty()) collect(boxes.back(), out);
        return out;
    }
    // Depth first, a node before its children, so labels nested inside buttons or frames are found
    // as well.
    static void collect(eng::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) out.push_back(label->getString());
        for (eng::Node* child : node->getChildren())
            collect(child, out);
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Closing detaches the panel from its parent, and the test's own reference keeps the pointer
    // usable for this question.
    bool isOpen() const { return composer && composer->getParent() != nullptr; }

    UnionMailPanel* composer = nullptr;
};

TEST_F(UnionMailPanelTest, LayoutsFollowTheBodysFocusAndTheKeyboard) {
    ASSERT_NE(open(3, "Wei"), nullptr);
    eng::Node* content = composer->getContent();
    // Later heights are checked as offsets from this one: 160 at rest, 270 once the body takes
    // focus.
    const float rest = composer->getRestingHeight();
    EXPECT_EQ(rest, 160);
    EXPECT_EQ(content->getPositionY(), rest);
    EXPECT_EQ(std::string(composer->getReceiverField()->getString()), "Wei");
    EXPECT_EQ(composer->getBodyBox()->getContentSize(), eng::Size(426, 141));
    EXPECT_FALSE(composer->getEditStrip()->isVisible());

    composer->getBodyField()->setFocus(true);
    // Focus alone raises the content by 110, before any keyboard height has been reported.
    EXPECT_EQ(content->getPositionY(), rest + 110);
    EXPECT_FALSE(composer->getResetButton()->isVisible());
    EXPECT_FALSE(composer->getSendButton()->isVisible());
    EXPECT_FALSE(composer->getCloseButton()->isVisible());
    EXPECT_FALSE(composer->getFrameBox()->isVisible());
    EXPECT_FALSE(composer->getTitle()->isVisible());
    EXPECT_TRUE(composer->getEditStrip()->isVisible());
    EXPECT_EQ(composer->getBodyBox()->getContentSize(), eng::Size(426, 115));
    EXPECT_EQ(composer->getBodyBox()->getPositionY(), 85);
    EXPECT_EQ(composer->getBodyField()->getContentSize(), eng::Size(426, 22));
    EXPECT_EQ(composer->getBodyClip()->getContentSize(), eng::Size(422, 115));
    // The label's y equals the height of the visible box, so the text hangs from the top edge and
    // must move whenever the box is resized.
    EXPECT_EQ(composer->getBodyLabel()->getPosition(), eng::Point(0, 115));

    // The switch lies between 180 and 181: up to 180 the raise is 110, above it 140. Raise and box
    // height add up to 225 in each row, so 30 more of raise costs 30 of box. The order makes the
    // layout change in both directions.
    const struct {
        float keyboard;
        float raise;
        float box;
    } keyboards[] = {{200, 140, 85}, {150, 110, 115}, {181, 140, 85}, {180, 110, 115}};
    for (const auto& k : keyboards) {
        eng::TestKit::keyboardShow(k.keyboard);
        EXPECT_EQ(content->getPositionY(), rest + k.raise) << k.keyboard;
        EXPECT_EQ(composer->getBodyBox()->getContentSize().height, k.box) << k.keyboard;
        EXPECT_EQ(composer->getBodyLabel()->getPositionY(), k.box) << k.keyboard;
    }
    // The keyboard gone ends the body's focus: the rest layout.
    eng::TestKit::keyboardHide();
    EXPECT_FALSE(composer->getBodyField()->isFocused());
    EXPECT_EQ(content->getPositionY(), rest);
    EXPECT_TRUE(composer->getSendButton()->isVisible());
    EXPECT_TRUE(composer->getCloseButton()->isVisible());
    EXPECT_TRUE(composer->getFrameBox()->isVisible());
    // Leaving the editing layout gives a height of 140, while the freshly opened panel had 141;
    // both values are expected.
    EXPECT_EQ(composer->getBodyBox()->getContentSize(), eng::Size(426, 140));
    EXPECT_EQ(composer->getBodyBox()->getPositionY(), 60);
    EXPECT_EQ(composer->getBodyField()->getContentSize(), eng::Size(426, 140));

    // With the body not focused the keyboard moves nothing; the return key walks the three lines.
    eng::TestKit::keyboardShow(200);
    EXPECT_EQ(content->getPositionY(), rest);
    composer->getReceiverField()->setFocus(true);
    // The handler is called directly with the field that has focus: receiver leads to subject,
    // subject to body, and body to no field at all.
    composer->onKeyReturn(composer->getReceiverField());
    EXPECT_TRUE(composer->getSubjectField()->isFocused());
    EXPECT_FALSE(composer->getReceiverField()->isFocused());
    composer->onKeyReturn(composer->getSubjectField());
    EXPECT_TRUE(composer->getBodyField()->isFocused());
    EXPECT_FALSE(composer->getSubjectField()->isFocused());
    composer->onKeyReturn(composer->getBodyField());
    EXPECT_FALSE(composer->getBodyField()->isFocused());
    EXPECT_TRUE(composer->getResetButton()->isVisible());
    EXPECT_EQ(content->getPositionY(), rest);
}

TEST_F(UnionMailPanelTest, LimitsCountUtf8CharactersAndResetEmptiesTheBody) {
    ASSERT_NE(open(3, ""), nullptr);
    EXPECT_EQ(std::string(composer->getReceiverField()->getString()), "");
    // The subject uses a character of three bytes, so a limit counted in bytes would show up: 20
    // characters must come out as 60 bytes.
    const struct {
        KvTextField* field;
        const char* character;
        int limit;
    } fields[] = {{composer->getReceiverField(), "a", 20},
                  {composer->getSubjectField(), "\xE4\xB8\xAD", 20},
                  {composer->getBodyField(), "b", 250}};
    for (const auto& f : fields) {
        f.field->setFocus(true);
        // The loop runs once past the limit, for example 21 keystrokes against 20, and the extra
        // one has to be dropped.
        for (int i = 0; i <= f.limit; ++i)
            eng::TestKit::typeText(f.character);
        EXPECT_EQ(f.field->getInput()->getLength(), f.limit);
        EXPECT_EQ(std::string(f.field->getString()).size(), f.limit * std::string(f.character).size());
    }
    // The label shows the body's text separately from the input field, so both are checked here
    // and again after the reset.
    EXPECT_EQ(composer->getBodyLabel()->getString(), std::string(250, 'b'));
    composer->onButtonClick(composer->getResetButton());
    EXPECT_EQ(std::string(composer->getBodyField()->getString()), "");
    EXPECT_EQ(composer->getBodyLabel()->getString(), "");
}

TEST_F(UnionMailPanelTest, TheTrimmedChecksSendNothing) {
    // One field is at fault in each row, so the toast tells which check stopped the send. Blanks,
    // tabs and line breaks alone count as empty; the body is tried both empty and blank.
    const struct {
        const char* receiver;
        const char* subject;
        const char* body;
        const char* toast;
    } cases[] = {{"   ", "Hi", "text", "union_80"},
                 {"Wei", " \t ", "text", "union_13"},
                 {"Wei", "Hi", "", "union_14"},
                 {"Wei", "Hi", "  \n ", "union_14"}};
    for (const auto& c : cases) {
        ASSERT_NE(open(3, c.receiver), nullptr);
        composer->getSubjectField()->getInput()->setText(c.subject);
        typeInto(composer->getBodyField(), c.body);
        composer->onButtonClick(composer->getSendButton());
        EXPECT_EQ(toast(), unionText(c.toast));
        EXPECT_TRUE(isOpen());
        // The panel stays open after a refused check, so it is taken down by hand before the next
        // row opens its own.
        composer->removeFromParent();
    }
    // Any request wrongly queued would reach the log during this wait; without it the empty result
    // would prove little.
    settle();
    EXPECT_TRUE(sends().empty());
}

TEST_F(UnionMailPanelTest, APlayerMailGoesEncodedAndWholeToTheNamedRole) {
    // Sent unencoded, this name would split the query and add a parameter x with the value 1.
    ASSERT_NE(open(3, "Wei&x=1"), nullptr);
    composer->getSubjectField()->getInput()->setText("  Hi+% \xE4\xB8\xAD");
    typeInto(composer->getBodyField(), "a=b&c");
    composer->onButtonClick(composer->getSendButton());
    settle();
    ASSERT_EQ(sends().size(), 1u);
    // A space becomes %20 and a plus sign %2B, so neither can be mistaken for the other. The two
    // leading spaces survive: trimming serves the check and does not alter what is sent.
    EXPECT_NE(sends()[0].body.find("&name=Wei%26x%3D1&subject=%20%20Hi%2B%25%20%E4%B8%AD&content=a%3Db%26c"),
              std::string::npos)
        << sends()[0].body;
    // No role of that name: refused, the form keeps its texts.
    EXPECT_EQ(topBox(), unionText("union_20"));
    closeBoxes();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(composer->getBodyLabel()->getString(), "a=b&c");

    // Only the name is corrected. Subject and body are still those of the refused attempt, so the
    // second send also proves that the form kept them.
    composer->getReceiverField()->getInput()->setText("Wei");
    composer->onButtonClick(composer->getSendButton());
    settle();
    EXPECT_EQ(topBox(), unionText("union_19"));
    EXPECT_FALSE(isOpen());
    const std::vector<devserver::DemoMail::Mail> box = world.mailbox(201);
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.front().type, 1);
    EXPECT_EQ(box.front().sendName, "Liang");
    // The server decodes back to exactly the typed text, leading spaces included.
    EXPECT_EQ(box.front().subject, "  Hi+% \xE4\xB8\xAD");
    EXPECT_EQ(box.front().content, "a=b&c");
}

TEST_F(UnionMailPanelTest, AUnionMailReachesEveryMemberAndTheReceiverIsFixed) {
    ASSERT_NE(open(1, unionText("union_53")), nullptr);
    EXPECT_EQ(std::string(composer->getReceiverField()->getString()), unionText("union_53"));
    // The receiver is the union as a whole, so the field must not accept a touch that would let
    // the player edit it.
    EXPECT_FALSE(composer->getReceiverField()->isTouchEnable());
    composer->getSubjectField()->getInput()->setText("Muster");
    typeInto(composer->getBodyField(), "At dawn");
    composer->onButtonClick(composer->getSendButton());
    settle();
    ASSERT_EQ(sends().size(), 1u);
    EXPECT_EQ(sends()[0].route, "union/sendMail");
    // The union route carries no name parameter; the query goes straight on to subject and
    // content.
    EXPECT_EQ(sends()[0].body.find("&name="), std::string::npos);
    EXPECT_NE(sends()[0].body.find("&subject=Muster&content=At%20dawn"), std::string::npos);
    EXPECT_FALSE(isOpen());
    // Role 101 is the sender, who gets a copy like the other member.
    for (int member : {101, 201}) {
        const std::vector<devserver::DemoMail::Mail> box = world.mailbox(member);
        ASSERT_FALSE(box.empty());
        EXPECT_EQ(box.front().type, 3) << member;
        EXPECT_EQ(box.front().subject, "Muster") << member;
    }
    // Shu leads another union: nothing for him.
    for (const auto& mail : world.mailbox(202))
        EXPECT_NE(mail.subject, "Muster");
}

TEST_F(UnionMailPanelTest, AUnionMailOpenedWithoutANameStillNamesTheUnionAndSends) {
    // A null name falls back to the same union text that the previous test passes in explicitly.
    ASSERT_NE(open(1, nullptr), nullptr);
    EXPECT_EQ(std::string(composer->getReceiverField()->getString()), unionText("union_53"));
    EXPECT_FALSE(composer->getReceiverField()->isTouchEnable());
    composer->getSubjectField()->getInput()->setText("Muster");
    typeInto(composer->getBodyField(), "At dawn");
    composer->onButtonClick(composer->getSendButton());
    settle();
    ASSERT_EQ(sends().size(), 1u);
    EXPECT_EQ(sends()[0].route, "union/sendMail");
}

TEST_F(UnionMailPanelTest, ARepliedWithoutItsMemberOrFailedSendKeepsTheForm) {
    // Two prepared answers for two sends: the first reports success but lacks the expected member,
    // the second is an error state.
    world.game().reply("mail/sendMail", devserver::GameReply::json(R"({"state":"1"})"));
    world.game().reply("mail/sendMail", devserver::GameReply::stateError("report_msg_9"));
    ASSERT_NE(open(2, "Wei"), nullptr);
    composer->getSubjectField()->getInput()->setText("Hi");
    typeInto(composer->getBodyField(), "text");
    composer->onButtonClick(composer->getSendButton());
    settle();
    const std::vector<std::string> texts = boxTexts();
    // Both texts belong to the same box, since boxTexts() reads only the topmost one.
    EXPECT_TRUE(has(texts, commonText("CURLE_BADDATA")));
    EXPECT_TRUE(has(texts, unionText("union_20")));
    closeBoxes();
    EXPECT_TRUE(isOpen());
    composer->onButtonClick(composer->getSendButton());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // This wait ends as soon as a box appears, not when the channel falls idle; settle() follows
    // once the box has been closed. If none comes within five seconds, the next check fails.
    while (openBoxes().empty() && std::chrono::steady_clock::now() < deadline) {
        eng::TestKit::step();
        std::this_thread::yield();
    }
    EXPECT_FALSE(openBoxes().empty());
    closeBoxes();
    settle();
    EXPECT_TRUE(isOpen());
    // Neither failure may cost the player the typed text.
    EXPECT_EQ(composer->getBodyLabel()->getString(), "text");
    // The close button lets go of the keyboard and closes.
    composer->getBodyField()->setFocus(true);
    composer->onButtonClick(composer->getCloseButton());
    // The frames let the closing run to its end before the parent is checked.
    eng::TestKit::step(30);
    EXPECT_FALSE(isOpen());
}

} // namespace

} // namespace Korvane
