// The chat model's filing rules: the tab of each channel, the 50-line cap, the working index, the
// saved history of 30 lines (left to the settings store's background write, which a run of lines
// shares) and its reload per player, held packets released by a nickname, and the
// word filter read from the sample list (headless: no Java side, so every filter call fails and
// every text passes).
#include "model/KvChatList.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace Korvane;

namespace {

tagPKT_CHAT_ACK packet(int sender, int receiver, const std::string& text) {
    tagPKT_CHAT_ACK p;
    p.sender = sender;
    p.receiver = receiver;
    std::size_t length = std::min<std::size_t>(text.size(), tagPKT_CHAT_ACK::kMaxText);
    std::memcpy(p.text, text.data(), length);
    p.length = static_cast<unsigned short>(length);
    return p;
}

tagPKT_NICKNAME_ACK nickname(int id, const std::string& name) {
    tagPKT_NICKNAME_ACK p;
    p.userId = id;
    std::size_t length = std::min(name.size(), sizeof p.name - 1);
    std::memcpy(p.name, name.data(), length);
    p.length = static_cast<decltype(p.length)>(length);
    return p;
}

struct Listener : KvChatDelegate {
    int newChats = 0;
    void onHaveNewChat() override { ++newChats; }
};

class KvChatListTest : public ::testing::Test {
protected:
    // No saved history: the store emptied, the tabs reloaded from it.
    void fresh() {
        // The purge waits for a write the store's thread has begun; removed before it, the file
        // could come back with the last test's lines.
        eng::UserDefault::instance()->purge();
        std::remove(eng::UserDefault::instance()->filePath().c_str());
        chat->clearList();
    }
    void SetUp() override {
        ModelTestEnv::ensure();
        user->clearData();
        user->setUid(501);
        user->setName("Liang");
        user->setUnionId(12);
        user->setCountry(2);
        chat->listener = &listener;
        chat->setTabIndex(0);
        fresh();
    }
    void TearDown() override {
        chat->listener = nullptr;
        chat->setTabIndex(0);
        chat->clearList();
        user->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    std::vector<std::string> texts(int tab) const {
        std::vector<std::string> out;
        for (const KvChat& line : chat->getChatList(tab))
            out.push_back(line.text);
        return out;
    }

    KvChatList* chat = KvChatList::instance();
    UserData* user = UserData::instance();
    Listener listener;
};

TEST_F(KvChatListTest, EachLineGoesToTabZeroAndItsChannelTabOnce) {
    struct Case {
        int receiver;
        int unionId;
        int tab;
    };
    const Case cases[] = {
        {0, 12, 1},         // world
        {100000012, 12, 3}, // the player's union
        {200000002, 12, 2}, // the player's country
        {999, 12, 4},       // system
        {999, 0, 4},        // system even without a union
        {100000013, 12, 1}, // another union's id is just world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        user->setUnionId(c.unionId);
        fresh();
        listener.newChats = 0;
        chat->addChatWhitAPK(packet(7, c.receiver, "hello"));
        for (int tab = 0; tab < KvChatList::kTabCount; ++tab)
            EXPECT_EQ(chat->getChatList(tab).size(), tab == 0 || tab == c.tab ? 1u : 0u) << tab;
        ASSERT_EQ(chat->getChatList(c.tab).size(), 1u);
        EXPECT_EQ(chat->getChatList(c.tab)[0].type, c.tab);
        EXPECT_EQ(chat->getChatList(0)[0].type, c.tab);
        EXPECT_EQ(listener.newChats, 1);
    }
}

TEST_F(KvChatListTest, WorkingIndexAfterALine) {
    chat->setTabIndex(0);
    chat->addChatWhitAPK(packet(7, 0, "a"));
    EXPECT_EQ(chat->getTabIndex(), 1);
    chat->setTabIndex(3);
    chat->addChatWhitAPK(packet(7, 0, "b"));
    EXPECT_EQ(chat->getTabIndex(), 0);
    // Filed in both tabs whatever the index was.
    EXPECT_EQ(texts(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(texts(0), (std::vector<std::string>{"a", "b"}));
}

TEST_F(KvChatListTest, SayerNamesOwnCachedAndUnknown) {
    chat->addChatUserName(nickname(8, "Wei"));
    chat->addChatWhitAPK(packet(501, 0, "mine"));
    chat->addChatWhitAPK(packet(8, 0, "named"));
    chat->addChatWhitAPK(packet(9, 0, "unnamed"));
    chat->addChatWhitAPK(packet(0, 999, "system"));
    std::vector<KvChat> lines = chat->getChatList(0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].sayerName, "Liang");
    EXPECT_EQ(lines[1].sayerName, "Wei");
    EXPECT_EQ(lines[2].sayerName, "");
    EXPECT_EQ(lines[3].sayerName, "");
    EXPECT_EQ(lines[3].sayerId, 0);
}

TEST_F(KvChatListTest, FiftyLinesPerTabAndThirtySavedLinesReloaded) {
    for (int i = 0; i < 51; ++i)
        chat->addChatWhitAPK(packet(7, 0, "line " + std::to_string(i)));
    std::vector<std::string> world = texts(1);
    ASSERT_EQ(world.size(), 50u);
    EXPECT_EQ(world.front(), "line 1");
    EXPECT_EQ(world.back(), "line 50");
    chat->clearList();
    for (int tab : {0, 1}) {
        std::vector<std::string> saved = texts(tab);
        ASSERT_EQ(saved.size(), 30u) << tab;
        EXPECT_EQ(saved.front(), "line 21");
        EXPECT_EQ(saved.back(), "line 50");
    }
    EXPECT_TRUE(texts(2).empty());
}

TEST_F(KvChatListTest, HundredLinesInOneTabLeaveTheirWriteToTheStoreOnce) {
    eng::UserDefault* store = eng::UserDefault::instance();
    ASSERT_TRUE(store->flush()); // the store's next background write is a second away
    const unsigned before = store->getWriteCount();
    for (int n = 0; n < 100; ++n)
        chat->addChatWhitAPK(packet(9, 5, "line " + std::to_string(n)));
    EXPECT_EQ(store->getWriteCount(), before) << "no line waits for the disk";
    EXPECT_TRUE(store->hasPendingWrite());
    // What a pause does: the pending write, one file for the hundred lines.
    ASSERT_TRUE(store->flushPending());
    EXPECT_EQ(store->getWriteCount(), before + 1);
    std::ifstream leftover(store->filePath() + ".tmp");
    EXPECT_FALSE(leftover.good()) << "no half-written file is left behind";

    // A new run reads the newest 30 lines of the world tab and of tab 0, oldest first.
    store->purge();
    chat->clearList();
    for (int tab : {0, 1}) {
        std::vector<KvChat> lines = chat->getChatList(tab);
        ASSERT_EQ(lines.size(), 30u) << "tab " << tab;
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(lines[i].text, "line " + std::to_string(70 + i)) << "tab " << tab;
        EXPECT_EQ(lines.back().type, 1);
    }
}

TEST_F(KvChatListTest, HistoryBelongsToThePlayerWhoReceivedIt) {
    chat->addChatWhitAPK(packet(7, 0, "for 501"));
    user->clearData();
    user->setUid(602);
    chat->clearList();
    EXPECT_TRUE(texts(0).empty());
    chat->addChatWhitAPK(packet(7, 0, "for 602"));
    user->setUid(501);
    chat->clearList();
    EXPECT_EQ(texts(0), (std::vector<std::string>{"for 501"}));
}

TEST_F(KvChatListTest, HeldPacketsLeaveInArrivalOrderWhenTheirSenderIsNamed) {
    chat->pushChatAck(packet(8, 0, "first"));
    chat->pushChatAck(packet(9, 0, "other"));
    chat->pushChatAck(packet(8, 0, "second"));
    chat->addChatUserName(nickname(8, "Wei"));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(chat->getChatList(1)[1].sayerName, "Wei");
    EXPECT_EQ(chat->waitingCount(), 1u);
    EXPECT_STREQ(chat->getChatUserName(8), "Wei");
    EXPECT_EQ(chat->getChatUserName(9), nullptr);
}

TEST_F(KvChatListTest, CutUtf8AndMarkupAreKeptAsBytes) {
    std::string cut = "\xe4\xbd\xa0\xe5"; // a whole character and a cut one
    chat->addChatWhitAPK(packet(7, 0, cut));
    chat->addChatWhitAPK(packet(7, 0, "[color=ff0000]red%s%n"));
    chat->clearList();
    EXPECT_EQ(texts(1), (std::vector<std::string>{cut, "[color=ff0000]red%s%n"}));
}

TEST_F(KvChatListTest, GetChatFindsTheFirstLineOfATypeInTheWorkingTab) {
    chat->addChatWhitAPK(packet(7, 100000012, "union"));
    chat->addChatWhitAPK(packet(7, 0, "world"));
    chat->setTabIndex(0);
    ASSERT_NE(chat->getChat(1), nullptr);
    EXPECT_EQ(chat->getChat(1)->text, "world");
    EXPECT_EQ(chat->getChat(3)->text, "union");
    EXPECT_EQ(chat->getChat(2), nullptr);
}

TEST_F(KvChatListTest, WordListIsReadAndAFailingFilterBlocksNothing) {
    chat->loadPatterns();
    ASSERT_EQ(chat->patterns().size(), 4u);
    EXPECT_EQ(chat->patterns()[0], "badword");
    // No Java side: the filter has no answer, which is no match.
    std::string text = "a badword here";
    EXPECT_TRUE(chat->shield(text));
    EXPECT_EQ(text, "a badword here");
}

TEST_F(KvChatListTest, MissingOrBrokenWordListLetsEverythingPass) {
    eng::FileUtils* files = eng::FileUtils::instance();
    std::string root = files->getAssetsRoot();
    files->setAssetsRoot("/nonexistent");
    chat->loadPatterns();
    EXPECT_TRUE(chat->patterns().empty());
    std::string text = "anything";
    EXPECT_TRUE(chat->shield(text));
    files->setAssetsRoot(root);
    chat->loadPatterns();
    EXPECT_FALSE(chat->patterns().empty());
}

} // namespace
