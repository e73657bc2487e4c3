// The chat model's saved history: a busy tab costs one atomic write of the settings store per
// received line, and what was written reloads as the newest lines of each tab in order.
#include "model/KvChatList.h"

#include "engine/AutoreleasePool.h"
#include "engine/UserDefault.h"
#include "frame/net/tagPKT_CHAT_ACK.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace Korvane;

namespace {

class KvChatListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        std::remove(store()->filePath().c_str());
        store()->purge();
        UserData::instance()->clearData();
        UserData::instance()->setUid(4242);
        KvChatList::instance()->clearList();
    }
    void TearDown() override {
        UserData::instance()->clearData();
        std::remove(store()->filePath().c_str());
        store()->purge();
        KvChatList::instance()->clearList();
        eng::AutoreleasePool::instance().drain();
    }
    static eng::UserDefault* store() { return eng::UserDefault::instance(); }
    static tagPKT_CHAT_ACK worldLine(int n) {
        tagPKT_CHAT_ACK packet;
        packet.sender = 9;
        packet.receiver = 5; // neither system, union nor country: the world tab
        std::string text = "line " + std::to_string(n);
        std::memcpy(packet.text, text.c_str(), text.size());
        packet.length = static_cast<unsigned short>(text.size());
        return packet;
    }
};

} // namespace

TEST_F(KvChatListTest, HundredLinesInOneTabWriteTheStoreOncePerLine) {
    KvChatList* chat = KvChatList::instance();
    for (int n = 0; n < 100; ++n) {
        unsigned before = store()->getWriteCount();
        chat->addChatWhitAPK(worldLine(n));
        ASSERT_EQ(store()->getWriteCount(), before + 1) << "line " << n;
    }
    std::ifstream leftover(store()->filePath() + ".tmp");
    EXPECT_FALSE(leftover.good()) << "no half-written file is left behind";

    // A new run reads the newest 30 lines of the world tab and of tab 0, oldest first.
    store()->purge();
    chat->clearList();
    for (int tab : {0, 1}) {
        std::vector<KvChat> lines = chat->getChatList(tab);
        ASSERT_EQ(lines.size(), 30u) << "tab " << tab;
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(lines[i].text, "line " + std::to_string(70 + i)) << "tab " << tab;
        EXPECT_EQ(lines.back().type, 1);
    }
}
