// The mail window headless against the demo world: opened from the main menu, tabs rebuilding the
// view on page 1, rows beyond the page hidden, page buttons at the first, last and only page,
// reading a mail and the badge it lowers (only once), taking attachments, deletes (nothing
// selected, the last mail of a page, all of a type), the reading pane's scroll thresholds and the
// attachment rows, the write button's receiver per tab and answers that come after the close.
#include "MailFixture.h"

#include "model/MailItemInfo.h"
#include "model/MailModel.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvTextField.h"

#include "engine/Array.h"
#include "frame/net/PostInfo.h"

namespace Korvane {

namespace {

class KvMailPanelTest : public MailFixture {
protected:
    KvMailTab* view() const {
        return panel ? panel->getView(KvMailPanel::typeOfTab(panel->getCurrentTab())) : nullptr;
    }
    std::string badge(int tab) const {
        eng::Node* b = panel->getBadge(tab);
        if (!b || !b->isVisible()) return "";
        return static_cast<eng::LabelTTF*>(b->getChildByTag(KvMailPanel::kBadgeLabelTag))->getString();
    }
    std::vector<bool> rowsShown() const {
        std::vector<bool> out;
        for (int i = 0; i < KvMailTab::kRows; ++i)
            out.push_back(view()->getRow(i)->isVisible());
        return out;
    }
    static std::string sender(KvButton* row) {
        return static_cast<eng::LabelTTF*>(row->getChildByTag(KvMailTab::kSenderTag))->getString();
    }
    static eng::Node* icon(KvButton* row, int tag) {
        return row->getChildByTag(KvMailTab::kIconTag)->getChildByTag(tag);
    }
    void goToTab(int tab) {
        panel->onButtonClick(panel->getTabButton(tab));
        settle();
    }
    // The composer the write button opened, then closed again.
    std::string writeTo() {
        panel->onButtonClick(panel->getWriteButton());
        UnionMailPanel* composer = windowIn<UnionMailPanel>(eng::Director::instance()->getRunningScene());
        if (!composer) return "<none>";
        std::string name = composer->getReceiverField()->getString();
        composer->removeFromParent();
        return name;
    }
    // A crafted open mail read into the current view: its text and n attachments.
    void openCrafted(const std::string& content, int attachments) {
        std::string affix;
        for (int i = 0; i < attachments; ++i)
            affix += std::string(i ? "," : "") + "[3,3001," + std::to_string(i + 1) + "]";
        PostInfo* info = PostInfo::create();
        info->cmdId = 283;
        info->status = PostInfo::Success;
        info->reply = R"({"state":1,"mail|readmail":{"info":{"send_u_name":"Wei","subject":"S","content":)" +
                      devserver::DemoWorld::jsonText(content) + ",\"affix\":[" + affix + "]}}}";
        MailModelList::instance()->outcomeListener = view();
        MailModelList::instance()->onHttpPostBack(info);
    }

    KvMailPanel* panel = nullptr;
};

TEST_F(KvMailPanelTest, OpensFromTheMainMenuOnPageOneOfPlayerMail) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/getMailInfo"}));
    EXPECT_NE(lastBody().find("&type=1&c_page=1&page_num=5"), std::string::npos);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getType(), kMailPlayer);
    EXPECT_EQ(rowsShown(), std::vector<bool>(5, true));
    EXPECT_EQ(sender(view()->getRow(0)), "Wei");
    const auto label = [&](int tag) {
        return text(static_cast<KvColorLabel*>(view()->getRow(0)->getChildByTag(tag)));
    };
    EXPECT_EQ(label(KvMailTab::kSubjectTag), "Letter 7");
    EXPECT_EQ(label(KvMailTab::kTimeTag).size(), std::string("2023-11-14 22:03:20").size());
    EXPECT_TRUE(icon(view()->getRow(0), KvMailTab::kUnreadIconTag)->isVisible());
    EXPECT_FALSE(icon(view()->getRow(0), KvMailTab::kReadIconTag)->isVisible());
    EXPECT_TRUE(icon(view()->getRow(2), KvMailTab::kReadIconTag)->isVisible());
    EXPECT_EQ(text(view()->getPageLabel()), "1 / 2");
    EXPECT_FALSE(view()->getPreviousButton()->isVisible());
    EXPECT_TRUE(view()->getNextButton()->isVisible());
    EXPECT_FALSE(view()->getSenderCaption()->isVisible());
    EXPECT_EQ(badge(0), "2");
    EXPECT_EQ(badge(1), "");
    EXPECT_EQ(badge(2), "1");
    EXPECT_EQ(panel->getWriteButton()->getPosition(), eng::Point(480 - 56, 212));
    // The menu asked for the page, so it still hears the outcomes until the window asks itself.
    EXPECT_EQ(MailModelList::instance()->outcomeListener, static_cast<CallbackMailDelegate*>(menu));
}

TEST_F(KvMailPanelTest, PageButtonsTabsAndRowsBeyondThePage) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    newRoutes();
    tapNode(view()->getNextButton());
    settle();
    EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/getMailInfo"}));
    EXPECT_NE(lastBody().find("&type=1&c_page=2"), std::string::npos);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(text(view()->getPageLabel()), "2 / 2");
    EXPECT_FALSE(view()->getNextButton()->isVisible());
    EXPECT_TRUE(view()->getPreviousButton()->isVisible());
    view()->onButtonClick(view()->getRow(0));
    settle();
    EXPECT_NE(view()->getSelectedMail(), -1);

    // Union mail: one page, no page buttons, no deletes; the other views are gone.
    goToTab(1);
    EXPECT_EQ(panel->getView(kMailPlayer), nullptr);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getType(), kMailUnion);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(view()->getNextButton()->isVisible());
    EXPECT_FALSE(view()->getPreviousButton()->isVisible());
    EXPECT_FALSE(view()->getDeleteButton()->isVisible());
    EXPECT_FALSE(view()->getDeleteAllButton()->isVisible());
    // System mail shows "system" as the sender of every row.
    goToTab(2);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(sender(view()->getRow(1)), mailText("mail_2"));
    // Back on player mail: page 1 again, nothing selected.
    goToTab(0);
    EXPECT_EQ(view()->getPage(), 1);
    EXPECT_EQ(view()->getSelectedMail(), -1);
    EXPECT_EQ(text(view()->getPageLabel()), "1 / 2");
    EXPECT_TRUE(view()->getNextButton()->isVisible());
    // The current tab again asks nothing.
    newRoutes();
    goToTab(0);
    EXPECT_TRUE(newRoutes().empty());
}

TEST_F(KvMailPanelTest, ReadingAnUnreadMailLowersItsBadgeOnce) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    newRoutes();
    tapNode(view()->getRow(0));
    settle();
    EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/readMail"}));
    EXPECT_EQ(badge(0), "1");
    EXPECT_NE(view()->getRow(0)->getChildByTag(KvMailTab::kMarkTag), nullptr);
    EXPECT_TRUE(icon(view()->getRow(0), KvMailTab::kReadIconTag)->isVisible());
    EXPECT_TRUE(view()->getSenderCaption()->isVisible());
    EXPECT_EQ(text(view()->getSenderLabel()), "Wei");
    EXPECT_EQ(view()->getSubjectLabel()->getString(), "Letter 7");
    EXPECT_EQ(view()->getSendName(), "Wei");
    ASSERT_NE(view()->getTextLabel(), nullptr);
    EXPECT_FALSE(view()->getTakeButton()->isVisible());
    // The selected row again asks nothing; a mail read before lowers nothing.
    view()->onButtonClick(view()->getRow(0));
    EXPECT_TRUE(newRoutes().empty());
    view()->onButtonClick(view()->getRow(2));
    settle();
    EXPECT_EQ(badge(0), "1");
    EXPECT_EQ(view()->getRow(0)->getChildByTag(KvMailTab::kMarkTag), nullptr);
    view()->onButtonClick(view()->getRow(1));
    settle();
    EXPECT_EQ(badge(0), "");
    EXPECT_EQ(view()->getSendName(), "Solo");
    // The write button answers the mail on screen; the union tab has no name until one is read,
    // the system tab none at all.
    EXPECT_EQ(writeTo(), "Solo");
    goToTab(1);
    EXPECT_EQ(writeTo(), "");
    goToTab(2);
    EXPECT_EQ(writeTo(), "");
}

TEST_F(KvMailPanelTest, TakingAttachmentsReadsTheMailAgain) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    goToTab(2);
    KvButton* notice = view()->getRow(0);
    EXPECT_TRUE(icon(notice, KvMailTab::kGiftIconTag)->isVisible());
    view()->onButtonClick(notice);
    settle();
    EXPECT_EQ(badge(2), "");
    ASSERT_TRUE(view()->getTakeButton()->isVisible());
    eng::Node* block = view()->getGiftBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getChildren().size(), 2u);
    EXPECT_EQ(block->getContentSize(), eng::Size(186, 32));
    EXPECT_EQ(block->getChildren()[1]->getPosition(), eng::Point(50, 16));
    EXPECT_EQ(block->getPosition(), eng::Point(view()->getClip()->getContentSize().width / 2, 18));
    newRoutes();
    view()->onButtonClick(view()->getTakeButton());
    settle();
    EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/getAffix", "mail/readMail"}));
    EXPECT_FALSE(icon(notice, KvMailTab::kGiftIconTag)->isVisible());
    EXPECT_FALSE(view()->getTakeButton()->isVisible());
    EXPECT_EQ(view()->getGiftBlock(), nullptr);
    for (const auto& m : world.mailbox(101))
        EXPECT_TRUE(m.affix.empty());
    // Taking again is refused by the server: the failure dialog.
    view()->onButtonClick(view()->getTakeButton());
    settle();
    EXPECT_EQ(topBox(), mailText("mail_11"));
}

TEST_F(KvMailPanelTest, DeletesWithoutSelectionByPageAndAll) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    newRoutes();
    view()->onButtonClick(view()->getDeleteButton());
    EXPECT_EQ(topBox(), mailText("mail_9"));
    closeBoxes();
    EXPECT_TRUE(newRoutes().empty());

    // The last page holds two: deleting one reloads page 2, deleting the last goes back to page 1.
    view()->onButtonClick(view()->getNextButton());
    settle();
    for (int round = 0; round < 2; ++round) {
        view()->onButtonClick(view()->getRow(0));
        settle();
        view()->onButtonClick(view()->getDeleteButton());
        EXPECT_EQ(topBox(), mailText("mail_10"));
        newRoutes();
        openBoxes().back()->onButtonIndex(0);
        settle();
        EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/delMail", "mail/getMailInfo"}));
        EXPECT_EQ(view()->getSelectedMail(), -1);
    }
    EXPECT_EQ(view()->getPage(), 1);
    EXPECT_NE(lastBody().find("&type=1&c_page=1"), std::string::npos);
    EXPECT_EQ(text(view()->getPageLabel()), "1 / 1");
    EXPECT_FALSE(view()->getNextButton()->isVisible());

    // Everything of a type: only the empty notice stays.
    goToTab(2);
    newRoutes();
    view()->onButtonClick(view()->getDeleteAllButton());
    EXPECT_EQ(topBox(), mailText("mail_8"));
    openBoxes().back()->onButtonIndex(1);
    EXPECT_TRUE(newRoutes().empty());
    view()->onButtonClick(view()->getDeleteAllButton());
    openBoxes().back()->onButtonIndex(0);
    settle();
    EXPECT_EQ(newRoutes(), (std::vector<std::string>{"mail/delMail"}));
    EXPECT_NE(lastBody().find("&type=2&ids=0&all=1"), std::string::npos);
    ASSERT_EQ(view()->getChildren().size(), 1u);
    EXPECT_EQ(text(dynamic_cast<KvColorLabel*>(view()->getChildren()[0])), mailText("mail_13"));
    // Reopened, the system tab is empty from the start.
    goToTab(0);
    goToTab(2);
    EXPECT_EQ(view()->getChildren().size(), 1u);
    EXPECT_EQ(view()->getRow(0), nullptr);
}

TEST_F(KvMailPanelTest, TheReadingPaneScrollsByTextHeightAndAttachments) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    // The text scrolls over 98 high without or with up to five attachments, over 60 with more.
    // Lines of about 12.5 points: 6 lines are 74 high, 9 are 104, 4 are 59.
    struct Case {
        int lines;
        int attachments;
        bool scrolls;
    };
    const Case cases[] = {{1, 0, false}, {6, 0, false}, {9, 0, true},  {12, 0, true},
                          {6, 5, false}, {9, 5, true},  {4, 7, false}, {6, 7, true}};
    for (const Case& c : cases) {
        std::string content;
        for (int i = 0; i < c.lines; ++i)
            content += std::string(40, 'a');
        openCrafted(content, c.attachments);
        const float height = view()->getTextLabel()->getContentSize().height;
        const bool scrolls = c.scrolls;
        EXPECT_EQ(view()->getScroller() != nullptr, scrolls) << c.lines << " lines, height " << height;
        EXPECT_EQ(view()->getTakeButton()->isVisible(), c.attachments > 0);
        eng::Node* textParent = view()->getTextLabel()->getParent();
        if (scrolls) {
            EXPECT_NE(textParent, view()->getClip());
            EXPECT_EQ(view()->getScroller()->getParent(), view()->getClip());
        } else {
            EXPECT_EQ(textParent, view()->getClip());
        }
    }
    // Seven attachments: five on the upper row, two under them, a 186 x 70 block.
    openCrafted("short", 7);
    eng::Node* block = view()->getGiftBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->getChildren().size(), 7u);
    EXPECT_EQ(block->getChildren()[4]->getPosition(), eng::Point(170, 54));
    EXPECT_EQ(block->getChildren()[5]->getPosition(), eng::Point(10, 16));
    EXPECT_EQ(block->getChildren()[6]->getPosition(), eng::Point(50, 16));
    EXPECT_EQ(block->getContentSize(), eng::Size(186, 70));
    EXPECT_EQ(block->getPosition().y, 36);
    // Past ten the block shows ten; a long body with mark-up braces reads without harm.
    openCrafted(std::string(6000, '{') + "<c=255,0,0>red</c" + std::string(3000, '}') + "%s%n", 14);
    ASSERT_NE(view()->getGiftBlock(), nullptr);
    EXPECT_EQ(view()->getGiftBlock()->getChildren().size(), 10u);
    ASSERT_NE(view()->getScroller(), nullptr);
    // The more arrow shows while the end of the text is out of view.
    view()->onScrollY(-20);
    EXPECT_TRUE(view()->getMoreArrow()->isVisible());
    view()->onScrollY(0);
    EXPECT_FALSE(view()->getMoreArrow()->isVisible());
    // A page turn empties the pane.
    view()->onButtonClick(view()->getNextButton());
    EXPECT_EQ(view()->getTextLabel(), nullptr);
    EXPECT_EQ(view()->getGiftBlock(), nullptr);
    EXPECT_FALSE(view()->getSenderCaption()->isVisible());
    settle();
}

TEST_F(KvMailPanelTest, ABrokenPageShowsWhatItCanAndClosingSendsTheHeartbeat) {
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    // Seven mails on a page and a page count of 0: five rows, no next page to turn to.
    std::string seven;
    for (int i = 1; i <= 7; ++i)
        seven += std::string(i > 1 ? "," : "") + "{\"id\":" + std::to_string(900 + i) +
                 ",\"type\":1,\"is_read\":1}";
    PostInfo* info = PostInfo::create();
    info->cmdId = 281;
    info->status = PostInfo::Success;
    info->reply = R"({"state":1,"mail|getmailinfo":{"count_page":0,"info":[)" + seven + "]}}";
    MailModelList::instance()->outcomeListener = view();
    MailModelList::instance()->onHttpPostBack(info);
    EXPECT_EQ(rowsShown(), std::vector<bool>(5, true));
    EXPECT_FALSE(view()->getNextButton()->isVisible());
    newRoutes();
    view()->onButtonClick(view()->getNextButton());
    EXPECT_EQ(view()->getPage(), 1);

    // The real page again; a read and a take asked, the window closed before their answers.
    goToTab(2);
    goToTab(0);
    newRoutes();
    view()->onButtonClick(view()->getRow(0));
    view()->onButtonClick(view()->getTakeButton());
    panel->onButtonClick(panel->getCloseButton());
    settle();
    eng::TestKit::step(30);
    EXPECT_EQ(windowIn<KvMailPanel>(menu), nullptr);
    EXPECT_EQ(MailModelList::instance()->outcomeListener, nullptr);
    const std::vector<std::string> routes = newRoutes();
    EXPECT_NE(std::find(routes.begin(), routes.end(), "user/doHeartbeat"), routes.end());
    // The menu opens it again, usable.
    panel = openMail();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(rowsShown(), std::vector<bool>(5, true));
}

} // namespace

} // namespace Korvane
