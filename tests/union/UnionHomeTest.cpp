// The union home and its information window against the stand-in: the board by officer rank, the
// union mail sent from the board, the blocks by owner and rank, the bar rule, the top levels, the
// mark change, and the announcement refreshed after a save even when a contribution window took the
// model's listener slot meanwhile.
#include "UnionScreensFixture.h"

#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/ContributeGoldPanel.h"
#include "union/CreateSimpleNamePanel.h"
#include "union/FixDescPanel.h"
#include "union/UnionInfoNode.h"
#include "union/UnionInfoPanel.h"
#include "union/UnionPanel.h"
#include "union/UnionPostNode.h"
#include "union/UnionUi.h"
#include "union/UnionVipLvUpNode.h"

#include "home/UnionMailPanel.h"

#include "engine/Director.h"

using namespace Korvane;

namespace {

// Each test opens a real window through the fixture and drives it as a player would. It sets the
// shared singletons first, since the windows under test take owner, rank and levels from UserData
// and UnionModel. A test that sends something queues the scripted reply, taps, and drains the
// channel. It then compares three places: the form fields that were sent, the model, and the
// labels on screen. UnionModel has one listener slot, and several tests follow which window holds
// it.
class UnionHomeTest : public KvUnionTest::UnionScreensFixture {};

TEST_F(UnionHomeTest, TheBoardHasASignetFromItsOfficerRankOn) {
    ASSERT_EQ(UnionPanel::signetOfficer(), 2);
    // Four columns share the width, with 84 left free on both sides, so three steps separate the
    // first from the last. At a width of 768 the step is (768 - 168) / 3 = 200, and the columns
    // stand at 84, 284, 484 and 684.
    const float step = (eng::Director::instance()->getWinSize().width - 168) / 3;
    // One rank below the limit and the limit itself, so a comparison that is off by one fails in
    // one of the two passes.
    for (int officer : {1, 2}) {
        SCOPED_TRACE(officer);
        UserData::instance()->setOffer(officer);
        UnionPanel* home = open<UnionPanel>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getSignetButton() != nullptr, officer >= 2);
        const eng::Point effect = home->getEffectButton()->getPosition();
        const eng::Point mail = home->getMailButton()->getPosition();
        if (officer < 2) {
            // Without the signet, the effect button takes the last column of the row at y 200,
            // which is 84 from the right edge, and the mail button starts the row at y 80.
            EXPECT_EQ(effect, eng::Point(84 + 3 * step, 200));
            EXPECT_EQ(mail, eng::Point(84, 80));
        } else {
            // The signet pushes the others on by one place: effect moves to the start of the row
            // at y 80 and mail to its second column.
            EXPECT_EQ(effect, eng::Point(84, 80));
            EXPECT_EQ(mail, eng::Point(84 + step, 80));
        }
        home->onClose();
        eng::TestKit::step(30);
    }
}

TEST_F(UnionHomeTest, TheMailButtonSendsAUnionMailToEveryMember) {
    UnionPanel* home = open<UnionPanel>();
    ASSERT_NE(home, nullptr);
    tapOn(home->getMailButton());
    eng::TestKit::step(30);
    UnionMailPanel* mail = find<UnionMailPanel>();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getMode(), UnionMailPanel::kUnionMode);
    KvTextField* receiver = mail->getReceiverField();
    EXPECT_STREQ(receiver->getString(), UnionUi::text("union_53"));
    // A tap on the receiver line leaves it as it is.
    tapOn(receiver);
    EXPECT_FALSE(receiver->isFocused());
    mail->getSubjectField()->getInput()->setText("Muster");
    mail->getBodyField()->getInput()->setString("At dawn");
    // The reply has to be scripted before the tap, because the tap is what sends the request.
    reply("union/sendMail", "\"union|sendmail\":{\"is_ok\":1}");
    tapOn(mail->getSendButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes(), std::vector<std::string>{"union/sendMail"});
    // The text on the receiver line is for display only. The request carries an empty name, so the
    // fixed label must not leak into this field.
    EXPECT_EQ(lastField("name"), "");
    EXPECT_EQ(lastField("subject"), "Muster");
    // The field is compared as it was sent: the space has become %20, not a plus sign.
    EXPECT_EQ(lastField("content"), "At%20dawn");
    EXPECT_EQ(toastText(), "");
}

TEST_F(UnionHomeTest, TheBarRuleClampsAndFillsAnEmptyNeed) {
    struct Case {
        int current;
        int need;
        float width;
    };
    // In range the width is full * current / need, so 5 of 10 gives 50 of 100. 30 of 10 stops at
    // 100 and -4 stops at 0. A need of 0 or -1 counts as reached and fills the bar, which also
    // keeps the division away from zero.
    const Case cases[] = {{0, 10, 0},  {5, 10, 50}, {10, 10, 100}, {30, 10, 100},
                          {-4, 10, 0}, {3, 0, 100}, {3, -1, 100}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.current);
        eng::Node* fill = eng::Node::create();
        fill->setContentSize(eng::Size(50, 8));
        EXPECT_FLOAT_EQ(UnionUi::bar(fill, 100, one.current, one.need), one.width);
        // The fill is stretched by scale and not resized. Its own width is 50, so a 100 wide bar
        // needs scale 2 and a 50 wide one scale 1.
        EXPECT_FLOAT_EQ(fill->getScaleX() * 50, one.width);
    }
}

TEST_F(UnionHomeTest, TheBlocksFollowOwnerAndRank) {
    struct Case {
        int uid;
        int officer;
        bool edit;
        bool contribute;
        bool rename;
        float renameY;
    };
    // Between the first two rows only the rank changes, and with it the contribute button and the
    // place of rename. Between the last two only the uid changes, and with it edit and rename. The
    // third row still checks the y of a hidden rename button.
    const Case cases[] = {
        {101, 3, true, true, true, 70},     // the owner who may contribute: rename 30 lower
        {101, 1, true, false, true, 100},   // the owner below the rank
        {201, 1, false, false, false, 100}, // a member below the rank: neither
    };
    for (const Case& one : cases) {
        // The uid alone would name two cases alike; this gives 1013, 1011 and 2011.
        SCOPED_TRACE(one.uid * 10 + one.officer);
        UserData::instance()->setUid(one.uid);
        UserData::instance()->setOffer(one.officer);
        UnionInfoPanel* info = open<UnionInfoPanel>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getPostNode()->getEditButton()->isVisible(), one.edit);
        UnionVipLvUpNode* vip = info->getVipNode();
        EXPECT_EQ(vip->getContributeButton()->isVisible(), one.contribute);
        EXPECT_EQ(vip->getRenameButton()->isVisible(), one.rename);
        EXPECT_FLOAT_EQ(vip->getRenameButton()->getPositionY(), one.renameY);
        // Opening takes the model's listener slot, and closing has to give it back as null, or the
        // model would go on pointing at a closed window.
        EXPECT_EQ(UnionModel::instance()->listener, info);
        info->onClose();
        eng::TestKit::step(30);
        EXPECT_EQ(UnionModel::instance()->listener, nullptr);
    }
}

TEST_F(UnionHomeTest, PagesFactsAndTheTopLevels) {
    UnionInfoPanel* info = open<UnionInfoPanel>();
    ASSERT_NE(info, nullptr);
    UnionInfoNode* facts = info->getInfoNode();
    EXPECT_EQ(facts->getValue(0)->getString(), "Red Cliff");
    EXPECT_EQ(facts->getValue(2)->getString(), UnionUi::text("union_26"));
    EXPECT_EQ(facts->getValue(5)->getString(), "7/30");
    EXPECT_EQ(facts->getExpLabel()->getString(), "1000/20000");
    // The second page's label can be read before paging: both nodes are built and filled when the
    // window opens, and the arrows only switch which one is visible.
    EXPECT_EQ(info->getVipNode()->getBarLabel()->getString(), "100/2000");
    EXPECT_TRUE(facts->isVisible());
    EXPECT_FALSE(info->getVipNode()->isVisible());
    tapOn(info->getRightArrow());
    EXPECT_EQ(info->getPageShown(), 2);
    EXPECT_FALSE(facts->isVisible());
    EXPECT_TRUE(info->getVipNode()->isVisible());
    EXPECT_EQ(info->getPostNode()->getPosition(), eng::Point(9, 258));
    tapOn(info->getLeftArrow());
    EXPECT_EQ(info->getPageShown(), 1);
    info->onClose();
    eng::TestKit::step(30);

    UnionModel* model = UnionModel::instance();
    // The levels are changed while no window is open, so the next one reads them as it is built.
    // At the top there is no next need to count towards, and a fixed text replaces the "have/need"
    // pair on both pages.
    model->lv = UnionModel::UNION_MAX;
    model->vip_lv = 3;
    info = open<UnionInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getInfoNode()->getExpLabel()->getString(), UnionUi::text("union_1"));
    EXPECT_EQ(info->getVipNode()->getBarLabel()->getString(), UnionUi::text("union_1"));
}

TEST_F(UnionHomeTest, TheMarkChangeIsEncodedAndShown) {
    UnionInfoPanel* info = open<UnionInfoPanel>();
    UnionVipLvUpNode* vip = info->getVipNode();
    tapOn(info->getRightArrow());
    tapOn(vip->getRenameButton());
    CreateSimpleNamePanel* editor = vip->getMarkEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getField()->getInput()->m_maxChars, 1);
    // An ampersand separates fields in a form body. Sent raw it would cut the mark off and leave
    // s_name empty.
    editor->getField()->getInput()->setText("&");
    reply("union/upUnionSimpleName", "\"union|upunionsimplename\":{\"is_ok\":1}");
    tapOn(editor->getOkButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes(), std::vector<std::string>{"union/upUnionSimpleName"});
    EXPECT_EQ(lastField("s_name"), "%26");
    // Only the request is encoded; the model and the label keep the character as typed.
    EXPECT_EQ(UnionModel::instance()->simple_name, "&");
    EXPECT_EQ(vip->getMarkLabel()->getString(), "&");
    // Without its member the old mark stays.
    tapOn(vip->getRenameButton());
    vip->getMarkEditor()->getField()->getInput()->setText("Q");
    reply("union/upUnionSimpleName", "\"union|other\":{}");
    tapOn(vip->getMarkEditor()->getOkButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(UnionModel::instance()->simple_name, "&");
    EXPECT_FALSE(KvDialog::s_allDialogs.empty());
}

TEST_F(UnionHomeTest, ASavedAnnouncementShowsAfterAContributionWindowTookTheSlot) {
    UnionInfoPanel* info = open<UnionInfoPanel>();
    ASSERT_NE(info, nullptr);
    // Opening the contribution window sends this request by itself, so its reply is queued before
    // the window is opened.
    reply("union/getUserUpVipNum", "\"union|getuserupvipnum\":{\"use_num\":0}");
    ContributeGoldPanel* gold = open<ContributeGoldPanel>();
    ASSERT_TRUE(drain());
    EXPECT_EQ(UnionModel::instance()->listener, gold);
    // The contribution window lies over the information window; its edit button is pressed as the
    // player would once that window is moved aside.
    info->onButtonClick(info->getPostNode()->getEditButton());
    // The editor is added to the information window and not to the scene, so it is looked for
    // among that window's children.
    FixDescPanel* editor = nullptr;
    for (eng::Node* child : info->getChildren())
        if (auto* found = dynamic_cast<FixDescPanel*>(child)) editor = found;
    ASSERT_NE(editor, nullptr);
    // Pressing edit takes the slot back. Otherwise the result of the save would be reported to the
    // contribution window, and the old announcement would stay on screen.
    EXPECT_EQ(UnionModel::instance()->listener, info);
    editor->getField()->getInput()->setText("Meet at dawn & bring 100%");
    reply("union/upUnionDesc", "\"union|upuniondesc\":{\"is_ok\":1}");
    editor->onButtonClick(editor->getOkButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes().back(), "union/upUnionDesc");
    // The percent sign is encoded too, as %25, so "100%" cannot be taken for the start of an
    // escape.
    EXPECT_EQ(lastField("desc"), "Meet%20at%20dawn%20%26%20bring%20100%25");
    EXPECT_EQ(UnionModel::instance()->desc, "Meet at dawn & bring 100%");
    EXPECT_EQ(info->getPostNode()->getDescLabel()->getString(), "Meet at dawn & bring 100%");
    // The contribution window closing leaves the slot it no longer holds alone.
    gold->onClose();
    eng::TestKit::step(30);
    EXPECT_EQ(UnionModel::instance()->listener, info);
}

TEST_F(UnionHomeTest, TheEditorShrinksWhileTyping) {
    UnionInfoPanel* info = open<UnionInfoPanel>();
    auto* editor = new FixDescPanel();
    ASSERT_TRUE(editor->init());
    editor->autorelease();
    editor->showInParent(info, false);
    // Measured after the editor is shown, so the shift of 120 is checked against the real resting
    // place.
    const float rest = editor->getFrame()->getPositionY();
    // The focus, text and blur handlers are called directly, so the layout is tested without a
    // keyboard. Focus lifts the frame, halves the text box from 160 to 80 and hides the OK button;
    // blur has to undo all three.
    editor->onFocus(editor->getField());
    EXPECT_FLOAT_EQ(editor->getFrame()->getPositionY(), rest + 120);
    EXPECT_FALSE(editor->getOkButton()->isVisible());
    EXPECT_TRUE(editor->getInputBackground()->isVisible());
    EXPECT_FLOAT_EQ(editor->getDescBox()->getContentSize().height, 80);
    editor->getField()->getInput()->setText("abc");
    editor->onTextChanged(editor->getField());
    EXPECT_EQ(editor->getPreview()->getString(), "abc");
    editor->onBlur(editor->getField());
    EXPECT_FLOAT_EQ(editor->getFrame()->getPositionY(), rest);
    EXPECT_FLOAT_EQ(editor->getDescBox()->getContentSize().height, 160);
    EXPECT_TRUE(editor->getOkButton()->isVisible());
    tapOn(editor->getResetButton());
    EXPECT_EQ(editor->getText(), "");
    EXPECT_EQ(editor->getField()->getInput()->m_maxChars, 50);
}

} // namespace
