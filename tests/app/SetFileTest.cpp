// The device settings over the engine's key-value store: defaults of a fresh or broken store, a
// round trip across a restart, the password key that is only ever written empty, the per-zone
// tell points, the chat history keys, and the logout reset of the player's models.
#include "model/SetFile.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/UserDefault.h"
#include "frame/KvJsonParser.h"
#include "home/KvMarquee.h"
#include "home/Marquee.h"
#include "model/ActionInfo.h"
#include "model/KvChatList.h"
#include "model/KvUserLoginInfo.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include "model/ModelTestEnv.h"

#include <cstdio>
#include <fstream>

using namespace Korvane;

namespace {

// Runs the settings singleton against a store file that is wiped before each test. Tests set
// fields or call the save methods, then use restart() or a bare purge() to drop the store's
// memory, so that what they check afterwards has been through the file.
class SetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        // The file goes first and the memory copy second, so that the next access to the store
        // finds no file to read.
        std::remove(store()->filePath().c_str());
        store()->purge();
        settings = SetFile::instance();
        settings->clear();
        // clear() has run on the settings since the first wipe, so the store is wiped again.
        // Whatever the call left there would otherwise be read by the test's first restart().
        std::remove(store()->filePath().c_str());
        store()->purge();
    }
    void TearDown() override {
        // The player state is shared by the whole test program, and several tests here set a user
        // id on it that must not reach the next test.
        UserData::instance()->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    // What a new run sees: the store read again from its file, the settings opened from it.
    void restart() {
        // There is no flush before the purge. A value that a test wants to see again must have
        // reached the file by then.
        store()->purge();
        // The junk values prove that open() assigns each field itself. On an empty store a user id
        // that open() skipped would still be 77, not the expected 0.
        settings->userid = 77;
        settings->zoneid = 77;
        settings->zonename = settings->domin = settings->nick = settings->user = "stale";
        // A new run starts with no port; it is read only for a known user.
        settings->sevport = 0;
        settings->offer = 77;
        // These switches default to false, so true is the value that would give away a field left
        // unread.
        settings->playsound = settings->playmusic = settings->showtell = true;
        settings->bnobuy = settings->bnopush = settings->bnochat = true;
        settings->open();
    }
    static eng::UserDefault* store() { return eng::UserDefault::instance(); }

    SetFile* settings = nullptr;
};

// Compares with what open() must produce when the store holds nothing usable. The port is the
// exception: its 0 comes from restart(), since open() leaves it alone while the user id is 0.
void expectDefaults(const SetFile* s) {
    EXPECT_EQ(s->userid, 0u);
    EXPECT_EQ(s->zoneid, 0u);
    EXPECT_EQ(s->domin, "");
    EXPECT_EQ(s->zonename, "");
    EXPECT_EQ(s->user, "");
    EXPECT_EQ(s->nick, "");
    EXPECT_EQ(s->offer, 0u);
    EXPECT_EQ(s->sevport, 0u);
    EXPECT_FALSE(s->playsound);
    EXPECT_FALSE(s->playmusic);
    EXPECT_FALSE(s->showtell);
    EXPECT_FALSE(s->bnobuy);
    EXPECT_FALSE(s->bnopush);
    EXPECT_FALSE(s->bnochat);
}

} // namespace

TEST_F(SetFileTest, FreshInstallAndBrokenStoreStartFromDefaults) {
    restart();
    expectDefaults(settings);

    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before restart() reads the file again. Opening it this way also replaces the earlier
    // content.
    std::ofstream(store()->filePath(), std::ios::binary) << "\x01\xff garbage without structure \n\n==\x00";
    restart();
    expectDefaults(settings);
}

TEST_F(SetFileTest, SettingsSurviveARestart) {
    settings->userid = 5;
    settings->zoneid = 3;
    settings->zonename = "Zone 3";
    settings->domin = "127.0.0.1:8080";
    settings->sevport = 9000;
    settings->nick = "Zhao Yun";
    settings->offer = 4;
    settings->user = "player@example";
    settings->playmusic = true;
    settings->bnobuy = true;
    settings->save();
    restart();
    EXPECT_EQ(settings->userid, 5u);
    EXPECT_EQ(settings->zoneid, 3u);
    EXPECT_EQ(settings->zonename, "Zone 3");
    EXPECT_EQ(settings->domin, "127.0.0.1:8080");
    EXPECT_EQ(settings->sevport, 9000u);
    EXPECT_EQ(settings->nick, "Zhao Yun");
    EXPECT_EQ(settings->offer, 4u);
    EXPECT_EQ(settings->user, "player@example");
    EXPECT_TRUE(settings->playmusic);
    EXPECT_TRUE(settings->bnobuy);
    // No test line set this switch, so save() stored it as false. restart() turned it to true
    // before open(), which means the false seen here was read back.
    EXPECT_FALSE(settings->playsound);

    // The server port is read and written only while a user id is set.
    settings->userid = 0;
    settings->sevport = 1234;
    settings->save();
    restart();
    // save() skipped the port because the user id was 0, so 1234 never reached the store. open()
    // skipped it too, which leaves the 0 from restart(), while the key still holds 9000 from the
    // first save.
    EXPECT_EQ(settings->sevport, 0u);
    EXPECT_EQ(store()->getIntegerForKey("sevport"), 9000);
}

TEST_F(SetFileTest, SwitchesAloneAndThePasswordKeyIsOverwrittenEmpty) {
    store()->setStringForKey("psw", "old-secret");
    // Without the flush the purge in restart() would drop the old password, and the check that
    // saveset() leaves it alone could not work.
    store()->flush();
    settings->bnochat = true;
    settings->user = "not saved by saveset";
    settings->saveset();
    restart();
    EXPECT_TRUE(settings->bnochat);
    // saveset() writes the switches but not the account name. The name is empty here because
    // open() found no key for it and replaced the "stale" from restart().
    EXPECT_EQ(settings->user, "");
    EXPECT_EQ(store()->getStringForKey("psw"), "old-secret");

    // The full save is what overwrites the password. hasKey() then tells an empty value that was
    // stored from a key that was removed, and the purge shows that the empty value reached the
    // file.
    settings->save();
    store()->purge();
    EXPECT_TRUE(store()->hasKey("psw"));
    EXPECT_EQ(store()->getStringForKey("psw"), "");
}

TEST_F(SetFileTest, TellPointsAreKeptPerZoneAndPlayer) {
    settings->settellpoint(3, 1001, 12);
    settings->settellpoint(3, 1002, 4);
    // No save() or flush comes before this purge, so settellpoint() must bring its value to the
    // file by itself.
    store()->purge();
    EXPECT_EQ(store()->getIntegerForKey("3_1001_tellpoint"), 12);
    EXPECT_EQ(store()->getIntegerForKey("3_1002_tellpoint"), 4);
    EXPECT_EQ(settings->gettellpoint(3, 1001), 12);
    // gettellpoint() also leaves the value it found in the field, so a caller can read it from
    // either place.
    EXPECT_EQ(settings->tellpoint, 12);
    // The zone is part of the key. Player 1001 has 12 points in zone 3, but "4_1001_tellpoint" was
    // never written and reads as 0.
    EXPECT_EQ(settings->gettellpoint(4, 1001), 0);
}

TEST_F(SetFileTest, ChatLinesRoundTripUnderTheirKeys) {
    // The user id, chat type and line number together select the keys, so they must be set before
    // saveChat() or openChat() is called.
    UserData::instance()->setUid(1001);
    settings->setChatType(2);
    settings->setChatNum(7);
    // The name is inserted as given between the user id and the type. A name with its own leading
    // underscore therefore gives two in a row, while the text is stored under "1001_say_2_7" with
    // one.
    EXPECT_EQ(settings->getChatXMLFileKey("_time"), "1001__time_2_7");
    settings->chatLineType = 2;
    settings->chatTime = 1772445600;
    settings->chatSayerId = 88;
    settings->chatId = 0;
    settings->chatSay = "你好";
    settings->chatSayerName = "Ma Chao";
    settings->saveChat();
    store()->purge();
    EXPECT_EQ(store()->getStringForKey("1001_say_2_7"), "你好");

    // The fields are emptied so that the values checked below can only come from openChat().
    settings->chatSay.clear();
    settings->chatSayerId = 0;
    settings->chatTime = 0;
    EXPECT_EQ(settings->openChat(), 1);
    EXPECT_EQ(settings->chatSay, "你好");
    EXPECT_EQ(settings->chatSayerName, "Ma Chao");
    EXPECT_EQ(settings->chatSayerId, 88);
    EXPECT_EQ(settings->chatTime, 1772445600);

    // A line without a saved text leaves the current line as it was.
    settings->setChatNum(8);
    EXPECT_EQ(settings->openChat(), 0);
    EXPECT_EQ(settings->chatSay, "你好");
    EXPECT_EQ(settings->chatSayerId, 88);
}

TEST_F(SetFileTest, ClearDataResetsTheModelsInOrderAndKeepsTheSettings) {
    settings->zoneid = 3;
    settings->domin = "127.0.0.1:8080";
    settings->user = "player@example";
    settings->save();

    // A saved chat line of the logged-in player and one under user id 0.
    auto saveLine = [this](int uid, const char* text) {
        UserData::instance()->setUid(uid);
        settings->setChatType(1);
        settings->setChatNum(0);
        settings->chatSay = text;
        settings->saveChat();
    };
    saveLine(0, "nobody's line");
    // The player's line is saved last, which leaves user id 1001 set when clearData() runs. A chat
    // reload before the player reset would then return this line instead of the other.
    saveLine(1001, "player's line");

    UserData* user = UserData::instance();
    // Each model gets a value that differs from its reset state, so a model that clearData()
    // passes over shows up in the checks below.
    user->setLoginFinished(1);
    user->setLv(6);
    ResourceListModel::instance()->updateRes(
        KvJsonParser::readJsonObject(R"({"depot|getdepotresinfo":{"info":[{"r_id":5001,"num":900}]}})"));
    PackList::instance()->setPackLen(20);
    KvMarquee::instance()->addInfo(Marquee::create("notice", 3), false);
    ActionInfo::instance()->setGold(40);
    KvUserLoginInfo::instance()->setUserString("player@example");
    KvUserLoginInfo::instance()->setKeyString("typed password");

    SetFile::clearData();

    EXPECT_EQ(user->getUid(), 0);
    EXPECT_EQ(user->getLv(), 0);
    EXPECT_FALSE(user->isInGame());
    EXPECT_EQ(ResourceListModel::instance()->getCoin(), 0);
    EXPECT_EQ(PackList::instance()->getPackLen(), 0);
    EXPECT_EQ(KvMarquee::instance()->queueLength(), 0u);
    EXPECT_EQ(ActionInfo::instance()->getGold(), 0);
    EXPECT_EQ(KvUserLoginInfo::instance()->getUserString(), "");
    EXPECT_EQ(KvUserLoginInfo::instance()->getKeyString(), "");
    // The player state is reset before the chat history is reloaded, so the reload reads the
    // lines of no player.
    std::vector<KvChat> lines = KvChatList::instance()->getChatList(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "nobody's line");

    // The settings fields are read directly, with no restart in between, so clearData() must leave
    // them untouched in memory.
    EXPECT_EQ(settings->zoneid, 3u);
    EXPECT_EQ(settings->domin, "127.0.0.1:8080");
    EXPECT_EQ(settings->user, "player@example");
}
