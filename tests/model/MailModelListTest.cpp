// The mail model: its four commands against the demo world on loopback (queries, the delete-all
// flag, the pages and the open mail they leave), then the reply rules on crafted replies: an empty
// page, a page of more than five, ragged and unknown attachments, a missing member (failure box, no
// report), a failed request and no listener (no report), the new-mail rule and clearData.
#include "model/MailModelList.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/HaveMailDelegate.h"
#include "model/MailItemInfo.h"
#include "model/MailModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "DemoWorld.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace Korvane;

namespace {

// Keeps every report in order, so a test can compare the whole sequence at once and notice a
// report too many as well as one missing.
struct Outcomes : CallbackMailDelegate {
    std::vector<std::pair<int, bool>> calls;
    void onCallbackfunction(mailoperate operation, bool ok) override { calls.emplace_back(operation, ok); }
};

struct NewMail : HaveMailDelegate {
    int calls = 0;
    void HaveMailBack() override { ++calls; }
};

// A null page and an empty one both give an empty list; a test that must tell them apart has to
// look at the page itself. The cast relies on the page holding nothing but MailModel objects.
std::vector<int> ids(const eng::Array* page) {
    std::vector<int> out;
    for (std::size_t i = 0; page && i < page->count(); ++i)
        out.push_back(static_cast<const MailModel*>(page->objectAtIndex(i))->id);
    return out;
}

// Gives each attachment as type, id and number, the order in which the reply sends them. A mail
// without a list gives an empty result.
std::vector<std::vector<int>> affix(const MailModel* mail) {
    std::vector<std::vector<int>> out;
    for (std::size_t i = 0; mail->getAffix() && i < mail->getAffix()->count(); ++i) {
        auto* item = static_cast<const MailItemInfo*>(mail->getAffix()->objectAtIndex(i));
        out.push_back({item->type, item->id, item->num});
    }
    return out;
}

// The model is one shared instance that outlives each test, so it is cleared before and after.
// GoogleTest builds a new fixture for every test, so the recorded outcomes start empty.
class MailModelListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        model->clearData();
        model->outcomeListener = &outcomes;
    }
    // Both listeners are unhooked first: outcomes goes with the fixture and the new-mail listener
    // is a local of its test, while the model keeps plain pointers to them. The pool is drained
    // last, after the model and the director have let go of their objects.
    void TearDown() override {
        model->outcomeListener = nullptr;
        model->newMailListener = nullptr;
        model->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }
    // Hands a crafted reply straight to the model's callback, with no network between. The reports
    // are made before it returns, so tests look at outcomes at once without waitCalls.
    void deliver(KvCommand command, const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = commandId(command);
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    }
    // Here n is the total since the test began, not the number of new reports, because calls is
    // never emptied. That is why the demo world test counts up from 1 to 8.
    bool waitCalls(std::size_t n) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // No main loop runs in a test, so frames are stepped by hand. The short sleep leaves
            // time for the loopback exchange, and the five seconds are real time, not engine time.
            eng::Director::instance()->step(1.0f / 60);
            if (outcomes.calls.size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcomes.calls.size() >= n;
    }

    MailModelList* model = MailModelList::instance();
    Outcomes outcomes;
};

TEST_F(MailModelListTest, PagesReadingTakingAndDeletingAgainstTheDemoWorld) {
    devserver::DemoWorld world;
    ASSERT_TRUE(world.start());
    SetFile::instance()->domin = world.host();
    // Both logins are put to the demo world directly, so session S-1 of player 101 exists there
    // before the model posts anything. UserData is then given the same session and player by hand.
    ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
    UserData* user = UserData::instance();
    user->setSessId("S-1");
    user->setUid(101);
    ASSERT_TRUE(
        world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
    // A copy taken before anything is deleted; the size check near the end measures against it.
    const std::vector<devserver::DemoMail::Mail> box = world.mailbox(101);
    std::vector<int> players;
    int gift = 0;
    for (const auto& m : box) {
        if (m.type == 1) players.push_back(m.id);
        // If several mails carry attachments, the last one is used.
        if (!m.affix.empty()) gift = m.id;
    }
    // Seven letters at five a page make the two pages expected below: five ids on the first, two
    // on the second.
    ASSERT_EQ(players.size(), 7u);

    model->onPostMailInfo(kMailPlayer, 1);
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(model->getCountpage(), 2);
    EXPECT_EQ(ids(model->getMailPage()), std::vector<int>(players.begin(), players.begin() + 5));
    const auto* first = static_cast<const MailModel*>(model->getMailPage()->objectAtIndex(0));
    EXPECT_EQ(first->is_read, 0);
    EXPECT_EQ(first->send_u_name, "Wei");

    model->onPostMailInfo(kMailPlayer, 2);
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(ids(model->getMailPage()), std::vector<int>(players.begin() + 5, players.end()));

    model->onPostMailInfo(kMailSystem, 1);
    ASSERT_TRUE(waitCalls(3));
    EXPECT_EQ(model->getMailType(), kMailSystem);
    model->onPostReadMail(kMailSystem, gift);
    ASSERT_TRUE(waitCalls(4));
    EXPECT_EQ(model->getOpenMail()->subject, "Welcome");
    EXPECT_EQ(affix(model->getOpenMail()), (std::vector<std::vector<int>>{{3, 3001, 2}, {1, 5001, 500}}));
    model->onPostGetAffix(gift);
    ASSERT_TRUE(waitCalls(5));
    // The same attachments are asked for a second time. The world refuses, which still arrives as
    // a report, now with false.
    model->onPostGetAffix(gift);
    ASSERT_TRUE(waitCalls(6));
    model->onPostDelMail(kMailPlayer, players[0]);
    ASSERT_TRUE(waitCalls(7));
    EXPECT_FALSE(model->isDeleteAll());
    // An id of -1 asks for the whole box: the request goes out with ids=0 and all=1, and the flag
    // that the single delete left false turns true.
    model->onPostDelMail(kMailSystem, -1, "ignored", 9);
    ASSERT_TRUE(waitCalls(8));
    EXPECT_TRUE(model->isDeleteAll());

    // A page report carries the type of the box asked for, 1 or 2 here; reading gives 6, taking 5
    // and deleting 4. False is the normal flag for pages and reading, and only taking and deleting
    // tell success by it.
    EXPECT_EQ(
        outcomes.calls,
        (std::vector<std::pair<int, bool>>{
            {1, false}, {1, false}, {2, false}, {6, false}, {5, true}, {5, false}, {4, true}, {4, true}}));
    std::vector<std::string> bodies;
    for (const auto& r : world.game().requests())
        if (r.route.rfind("mail/", 0) == 0) bodies.push_back(r.route + " " + r.body);
    // Has to stop the test on a wrong count, as the checks below index up to bodies[7].
    ASSERT_EQ(bodies.size(), 8u);
    EXPECT_NE(bodies[0].find("&type=1&c_page=1&page_num=5"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[3].find("mail/readMail "), std::string::npos) << bodies[3];
    EXPECT_NE(bodies[3].find("&type=2&id=" + std::to_string(gift)), std::string::npos);
    EXPECT_NE(bodies[4].find("&id=" + std::to_string(gift) + "&del=0"), std::string::npos);
    EXPECT_NE(bodies[6].find("&type=1&ids=" + std::to_string(players[0]) + "&all=0"), std::string::npos);
    EXPECT_NE(bodies[7].find("&type=2&ids=0&all=1"), std::string::npos) << bodies[7];
    int systemLeft = 0;
    for (const auto& m : world.mailbox(101))
        if (m.type == 2) ++systemLeft;
    EXPECT_EQ(systemLeft, 0);
    // One letter went by its id and two system mails with the delete-all.
    EXPECT_EQ(world.mailbox(101).size(), box.size() - 1 - 2);
    // The heartbeat counts follow the box: the system mails are gone, one unread letter deleted.
    std::optional<devserver::GameReply> beat = world.answer({"POST", "user/doHeartbeat", "", "sess_id=S-1"});
    ASSERT_TRUE(beat.has_value());
    EXPECT_NE(beat->body.find("\"Mail|getNewMailNum\":{\"s_n\":0,\"u_n\":1}"), std::string::npos)
        << beat->body;
    world.stop();
    // UserData is shared as well, so the session must not stay behind for later tests.
    user->clearData();
}

TEST_F(MailModelListTest, PagesAreReadAsSentAndAnEmptyOneStillReports) {
    // Posted only so that the model remembers the union box: the report takes its number 3 from
    // there, even for a reply with no mails in it. Clearing the post list drops the request
    // itself, as no server is running.
    model->onPostMailInfo(kMailUnion, 1);
    KvHttpPost1::instance()->clearPostList();
    // Six mails are one more than a request asks for, and the reply's page count of 0 contradicts
    // them. The model keeps both as sent, without cutting or correcting.
    std::string six;
    for (int i = 1; i <= 6; ++i)
        six +=
            std::string(i > 1 ? "," : "") + "{\"id\":" + std::to_string(i) +
            R"(,"type":3,"send_uid":7,"send_u_name":"A & B","subject":"%s {x}","is_read":1,"have_affix":1,"send_time":5,"url":"u"})";
    deliver(KvCommand::MailGetMailInfo,
            R"({"state":1,"mail|getmailinfo":{"count_page":0,"info":[)" + six + "]}}");
    EXPECT_EQ(ids(model->getMailPage()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(model->getCountpage(), 0);
    const auto* mail = static_cast<const MailModel*>(model->getMailPage()->objectAtIndex(0));
    // Characters with a meaning in queries, format strings or JSON have to come through unchanged.
    EXPECT_EQ(mail->send_u_name, "A & B");
    EXPECT_EQ(mail->subject, "%s {x}");
    EXPECT_EQ(mail->have_affix, 1);
    // An empty page replaces the six mails before it, and the page count still follows the reply.
    deliver(KvCommand::MailGetMailInfo, R"({"state":1,"mail|getmailinfo":{"count_page":3,"info":[]}})");
    EXPECT_TRUE(ids(model->getMailPage()).empty());
    EXPECT_EQ(model->getCountpage(), 3);
    EXPECT_EQ(outcomes.calls, (std::vector<std::pair<int, bool>>{{3, false}, {3, false}}));
}

TEST_F(MailModelListTest, TheOpenMailSkipsRaggedAttachmentsAndKeepsUnknownTypes) {
    // Only entries of exactly three parts are kept, so the pair, the bare text and the entry of
    // four drop out. Type 99 stays, since the type is not checked here. The unclosed tag in the
    // content is kept as it came.
    deliver(
        KvCommand::MailReadMail,
        R"({"state":1,"mail|readmail":{"info":{"send_u_name":"Wei","subject":"S","content":"<c=255,0,0>x</c","affix":[[3,3001,2],[1,2],"x",[99,7,1],[1,5001,500,9]]}}})");
    EXPECT_EQ(model->getOpenMail()->send_u_name, "Wei");
    EXPECT_EQ(model->getOpenMail()->content, "<c=255,0,0>x</c");
    EXPECT_EQ(affix(model->getOpenMail()), (std::vector<std::vector<int>>{{3, 3001, 2}, {99, 7, 1}}));
    // A second mail takes the place of the first, so none of the earlier attachments may remain.
    deliver(KvCommand::MailReadMail, R"({"state":1,"mail|readmail":{"info":{"subject":"T","affix":[]}}})");
    EXPECT_EQ(model->getOpenMail()->affixCount(), 0u);
    EXPECT_EQ(model->getOpenMail()->subject, "T");
    EXPECT_EQ(outcomes.calls, (std::vector<std::pair<int, bool>>{{6, false}, {6, false}}));
}

TEST_F(MailModelListTest, BadOrFailedRepliesReportNothing) {
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    const KvCommand commands[] = {KvCommand::MailGetMailInfo, KvCommand::MailReadMail,
                                  KvCommand::MailGetAffix, KvCommand::MailDelMail};
    for (KvCommand command : commands) {
        deliver(command, R"({"state":1})");
        // This reply holds a member for all four commands, so the failed status alone must keep
        // the model from reporting.
        deliver(
            command,
            R"({"state":1,"mail|getmailinfo":{},"mail|readmail":{},"mail|getaffix":{"is_ok":1},"mail|delmail":{"is_ok":1}})",
            PostInfo::ServerError);
    }
    EXPECT_TRUE(outcomes.calls.empty());
    // Eight deliveries open four boxes: one for each successful reply that lacks its member, none
    // for the failed requests. The count is relative because the dialog list is static.
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 4);
    // With no listener set, a good reply must pass without a call through the null pointer. The
    // final comparison shows that it left no report.
    model->outcomeListener = nullptr;
    deliver(KvCommand::MailDelMail, R"({"state":1,"mail|delmail":{"is_ok":1}})");
    model->outcomeListener = &outcomes;
    // Only an is_ok of 1 counts as success. A 2, or a member without is_ok, still reports, but
    // with false.
    deliver(KvCommand::MailGetAffix, R"({"state":1,"mail|getaffix":{"is_ok":2}})");
    deliver(KvCommand::MailDelMail, R"({"state":1,"mail|delmail":{}})");
    EXPECT_EQ(outcomes.calls, (std::vector<std::pair<int, bool>>{{5, false}, {4, false}}));
}

TEST_F(MailModelListTest, NewMailListenerHearsWhenEitherCountIsZeroOrMore) {
    NewMail listener;
    model->newMailListener = &listener;
    const struct {
        int system, user;
        // A count of -1 stays silent while 0 already counts as news. With 3 and 2 both qualify,
        // yet the listener is called once, not twice.
        int calls;
    } cases[] = {{-1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {3, 2, 1}};
    for (const auto& c : cases) {
        listener.calls = 0;
        model->setMailNum(c.system, c.user);
        EXPECT_EQ(listener.calls, c.calls) << c.system << "," << c.user;
        EXPECT_EQ(model->getSystemMailNum(), c.system);
        EXPECT_EQ(model->getUserMailNum(), c.user);
    }
    // Together with the counts 3 and 2 from the last case, this gives the type, page and page
    // count values other than their defaults, so the checks after clearData prove a real reset.
    model->onPostMailInfo(kMailSystem, 1);
    KvHttpPost1::instance()->clearPostList();
    deliver(KvCommand::MailGetMailInfo,
            R"({"state":1,"mail|getmailinfo":{"count_page":2,"info":[{"id":1}]}})");
    model->clearData();
    EXPECT_EQ(model->getSystemMailNum(), 0);
    EXPECT_EQ(model->getUserMailNum(), 0);
    EXPECT_EQ(model->getCountpage(), 0);
    EXPECT_EQ(model->getMailType(), kMailPlayer);
    // The page must be null here, which ids() could not tell from an empty one.
    EXPECT_EQ(model->getMailPage(), nullptr);
}

} // namespace
