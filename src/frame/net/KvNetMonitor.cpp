/*
 * Runs the chat session from configuration to logout and turns incoming frames into chat lines,
 * top-ups and marquee notices. An HTTP reply names the server, initNetwork connects to it, the
 * connect report sends the login, and the login acknowledgement raises m_loggedIn, without which
 * the tick does nothing. Chat lines from senders without a known name are held while a name query
 * runs, and m_nameQueries remembers when each was asked. Lines from sender 0 are not chat but
 * pushes, which are parsed and applied or shown on the marquee.
 */
#include "frame/net/KvNetMonitor.h"

#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvMarqueeSink.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetDataReader.h"
#include "frame/net/KvNetDataWriter.h"
#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "frame/net/PostInfo.h"
#include "frame/net/tagPKT_CHAT_ACK.h"
#include "frame/net/tagPKT_NICKNAME_ACK.h"
#include "model/FriendInfoList.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/KvChatList.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"

#include <cstring>

namespace Korvane {

namespace {

const unsigned short kCmdLogin = 4;
const unsigned short kCmdHeartbeat = 6;
const unsigned short kCmdChat = 8;
const unsigned short kCmdNickname = 16;
const int kMarqueePasses = 3;
const char* const kTickKey = "KvNetMonitor::update";

// The position is the table number that marqueeText passes to getNameFromDB, so entries must keep
// their order: 0 is equipment, 3 general_list, 9 stage_list.
const char* const kNameTables[] = {
    "equipment",    "skill",      "tactical",     "general_list", "soldier_type", "soldier_science_attri",
    "soldier_soul", "team_stage", "chapter_list", "stage_list"};

// Members that must be objects: anything else counts as missing.
eng::Dictionary* objectMember(eng::Dictionary* dict, const char* key) {
    if (!dict) return nullptr;
    // The nested object arrives as a string holding its own JSON text, so it is parsed a second
    // time here. Testing for the opening brace first keeps arrays, numbers and plain words away
    // from the object parser.
    const KvString* value = static_cast<const KvString*>(dict->objectForKey(key));
    if (!value) return nullptr;
    const std::string& text = value->m_text;
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text[first] != '{') return nullptr;
    return KvJsonParser::readJsonObject(text.c_str());
}

// An index past the end yields an empty text instead of an invalid access; number() then makes it
// 0. The empty string is static because a reference to it is returned.
const std::string& at(const std::vector<std::string>& list, std::size_t i) {
    static const std::string empty;
    return i < list.size() ? list[i] : empty;
}

int number(const std::string& text) {
    return std::atoi(text.c_str());
}

// The general's name in the colour mark-up of his quality.
std::string qualityName(const std::string& name, const GeneralInfo& general) {
    // The colour is packed in three bytes, the first component highest: 0xFF8000 splits into 255,
    // 128 and 0.
    int color = GeneralInfo::qualityColor(general.quality);
    std::array<std::string, 3> c = colorToC(eng::Color3B(static_cast<std::uint8_t>(color >> 16 & 0xFF),
                                                         static_cast<std::uint8_t>(color >> 8 & 0xFF),
                                                         static_cast<std::uint8_t>(color & 0xFF)));
    return "<c=" + c[0] + "," + c[1] + "," + c[2] + ">[" + name + "]</c>";
}

void showTopUpToast(int gold) {
    std::string text = KvString::format("充值成功,得到%d金币！", gold)->m_text;
    KvMessageTip::showWithMessage(KvMessageTipSuccess, "", text.c_str());
}

} // namespace

KvNetMonitor* KvNetMonitor::sharedNetMonitor() {
    static KvNetMonitor* s_monitor = new KvNetMonitor();
    return s_monitor;
}

KvNetMonitor::KvNetMonitor() : m_connection(KvNetConnection::sharedConnection()) {
    m_lastHeartbeat = eng::Clock::unixTime();
    m_connection->registerCmdHandler(this);
    m_connection->setDelegate(this);
}

void KvNetMonitor::startTick() {
    // Key and target together identify the tick, so stopTick and isTickRunning must pass the same
    // pair. The interval is one second, which is also the precision of the heartbeat and silence
    // checks in update.
    eng::Director::instance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, kTickKey,
                                                        1.0f, eng::kRepeatForever, 0, false);
}

void KvNetMonitor::stopTick() {
    eng::Director::instance()->getScheduler()->unschedule(kTickKey, this);
}

bool KvNetMonitor::isTickRunning() const {
    return eng::Director::instance()->getScheduler()->isScheduled(kTickKey, this);
}

void KvNetMonitor::getChatConfig() {
    const char* wait = commonText("Post_getChatConfig");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ChatGetChatConfig, "", nullptr, wait);
}

void KvNetMonitor::onHttpPostBack(PostInfo* info) {
    if (!info || info->cmdId != commandId(KvCommand::ChatGetChatConfig)) return;
    eng::Dictionary* config = nullptr;
    eng::Dictionary* server = nullptr;
    if (info->status == PostInfo::Success) {
        // The reply nests twice: the member named after the command holds an object, and its
        // "info" member holds the server record. A miss at either level ends as a null server,
        // because objectMember accepts a null dictionary.
        config = objectMember(KvJsonParser::readJsonObject(info->reply.c_str()), "chat|getchatconfig");
        server = objectMember(config, "info");
    }
    if (!server) {
        if (info->status == PostInfo::Success)
            eng::logWarning("KvNetMonitor", "[Net] chat configuration without its server, chat stays down");
        KvChatList::instance()->onChatNet(false);
        return;
    }
    // A reference to the chat list's own record, not a copy: sendLogin later takes the key from
    // the same place, so it has to be filled before connecting.
    KvChatSev& record = KvChatList::instance()->getChatSev();
    record.read(server);
    // The range is checked before the cast to 16 bits, where 70000 would silently become port
    // 4464.
    if (record.port <= 0 || record.port > 0xFFFF || record.server.empty()) {
        eng::logWarning("KvNetMonitor", "[Net] chat configuration names no usable server, chat stays down");
        KvChatList::instance()->onChatNet(false);
        return;
    }
    initNetwork(record.server.c_str(), static_cast<unsigned short>(record.port));
}

void KvNetMonitor::initNetwork(const char* host, unsigned short port) {
    m_nameQueries.clear();
    // Set before connectAsync, because onNetConnectFailed decides by it whether to try again.
    m_retryBudget = kRetryBudget;
    m_lastHeartbeat = eng::Clock::unixTime();
    m_loggedIn = false;
    stopTick();
    m_connection = KvNetConnection::sharedConnection(); // schedules it again after an engine reset
    // Relies on the order of the State values: Connecting, Connected, Starting and Running come
    // after ThreadEnded and need a close first. The close is the client's own, so no disconnect
    // report follows to announce chat as down in the middle of a new connect.
    if (m_connection->getState() > KvNetConnection::State::ThreadEnded) m_connection->disconnectInitiative();
    // A new login starts clean: frames refused under the old one are never sent.
    m_connection->clearRefused();
    m_connection->connectAsync(host, port);
}

void KvNetMonitor::retryConnect() {
    // Paid before the attempt, so a failure comes back to onNetConnectFailed with the budget
    // already lowered. Host and port are those the connection last used.
    --m_retryBudget;
    m_connection->connectAsync(m_connection->getHost().c_str(), m_connection->getPort());
}

void KvNetMonitor::onNetConnectSuccess(KvNetConnection*) {
    startTick();
    // The budget serves only the connect that initNetwork began; once a connect has succeeded,
    // none of it is left for a later failure. The tick started above stays idle until the login is
    // acknowledged.
    m_retryBudget = 0;
    sendLogin();
}

void KvNetMonitor::sendLogin() {
    const std::string& key = KvChatList::instance()->getChatSev().key;
    // The key is cut before its length is written, so the count and the bytes that follow agree.
    // With n key bytes the frame is 4 + 4 + 2 + n long: header, user id, count, key. The
    // connection takes over the writer, so it is not released here.
    std::size_t n = key.size() < kMaxKey ? key.size() : kMaxKey;
    KvNetDataWriter* writer = KvNetDataWriter::getPooledWriter(kCmdLogin);
    writer->writeInt(UserData::instance()->getUid());
    writer->writeUShort(static_cast<unsigned short>(n));
    writer->writeBytes(key.data(), n);
    m_connection->sendDataBuffer(writer);
}

void KvNetMonitor::onNetConnectFailed(KvNetConnection*) {
    // The first connect is not paid from the budget: a budget of 2 allows three failed attempts in
    // all, the first and two retries.
    if (m_retryBudget > 0) {
        retryConnect();
        return;
    }
    m_loggedIn = false;
}

void KvNetMonitor::onNetDisconnect(KvNetConnection*) {
    m_nameQueries.clear();
    stopTick();
    m_loggedIn = false;
    KvChatList::instance()->onChatNet(false);
}

void KvNetMonitor::onNetSendFailed(KvNetDataWriter*) {
    // Only a closed connection is started again; in the other states the failure is left alone, so
    // a connect under way is not begun twice. The retry does not resend the failed line, it only
    // brings the link back for later ones.
    if (m_connection->getState() == KvNetConnection::State::Closed) retryConnect();
}

void KvNetMonitor::onDialogButtonClick(KvDialog* dialog, int) {
    // The monitor opens no dialog of its own; a retry is all a click could ask for.
    if (!dialog || dialog->getTag() != 0) return;
    dialog->close();
    retryConnect();
}

void KvNetMonitor::update(float) {
    if (m_connection->getState() != KvNetConnection::State::Running || !m_loggedIn) return;
    long long now = eng::Clock::unixTime();
    expireNameQueries(now);
    // This test must come before the one on received data: after a pause the last receive time is
    // old too, and the pause would be taken for a silent server. The two also end differently,
    // this one as a quiet close, the next as a lost link that is reported.
    if (now - m_lastHeartbeat > kSilenceSeconds) {
        // The tick did not run for a minute (the app was paused): the link cannot be trusted.
        disConnect();
    } else if (now - m_connection->getLastReceiveTime() > kSilenceSeconds) {
        // Heartbeats went out for a minute and nothing came back: the server is gone even though the
        // socket still stands. Closed as a lost link, so the usual disconnect report and reconnect follow.
        eng::logWarning("KvNetMonitor",
                        "[Net] nothing heard from the chat server for %d s, link taken as lost",
                        kSilenceSeconds);
        m_connection->disconnect();
    } else if (now - m_lastHeartbeat > kHeartbeatSeconds) {
        m_connection->sendDataBuffer(KvNetDataWriter::getPooledWriter(kCmdHeartbeat));
        // The stamp does double duty: it spaces the heartbeats and shows the next tick how long
        // update has been away.
        m_lastHeartbeat = now;
    }
}

void KvNetMonitor::disConnect() {
    // A logout: what was refused while the link was down belongs to the session that ends.
    m_connection->clearRefused();
    m_nameQueries.clear();
    if (!m_loggedIn) return;
    m_connection->disconnectInitiative();
    // Lowered by hand because a close the client asked for brings no onNetDisconnect. A tick that
    // is still scheduled then returns at once.
    m_loggedIn = false;
}

void KvNetMonitor::onChat(const char* text, int receiver) {
    // A null text becomes an empty line: the length is 0 and writeBytes returns before touching
    // the pointer. A line of 5 bytes gives a frame of 4 + 4 + 4 + 2 + 2 + 5 = 21 bytes.
    std::size_t length = text ? std::strlen(text) : 0;
    if (length > kMaxChatText) length = kMaxChatText;
    KvNetDataWriter* writer = KvNetDataWriter::getPooledWriter(kCmdChat);
    writer->writeInt(UserData::instance()->getUid());
    writer->writeInt(receiver);
    writer->writeUShort(0);
    writer->writeUShort(static_cast<unsigned short>(length));
    writer->writeBytes(text, length);
    m_connection->sendDataBuffer(writer);
    eng::logInfo("KvNetMonitor", "chat: sent a line of %zu bytes to %d", length, receiver);
}

void KvNetMonitor::onChatUser(int userId) {
    KvNetDataWriter* writer = KvNetDataWriter::getPooledWriter(kCmdNickname);
    writer->writeInt(userId);
    m_connection->sendDataBuffer(writer);
}

bool KvNetMonitor::canProcess(unsigned short command) {
    // Must name the same commands as the cases of proccessDatas; a command added to only one of
    // the two never gets handled.
    return command == kCmdLogin || command == kCmdChat || command == kCmdNickname;
}

void KvNetMonitor::proccessDatas(KvNetDataReader* reader) {
    if (!reader) return;
    KvChatList* chat = KvChatList::instance();
    switch (reader->getCommand()) {
    case kCmdLogin:
        m_loggedIn = true;
        chat->onChatNet(true);
        break;
    case kCmdNickname: {
        tagPKT_NICKNAME_ACK ack;
        if (!ack.decode(*reader)) break;
        // The answer ends the wait, which frees a place under kMaxNameQueries.
        m_nameQueries.erase(ack.userId);
        chat->addChatUserName(ack);
        break;
    }
    case kCmdChat: {
        tagPKT_CHAT_ACK ack;
        if (!ack.decode(*reader)) break;
        // Tested before the block list and the name lookup, since sender 0 stands for the server
        // and its text is push data, not a line to show.
        if (ack.sender == 0) {
            onSystemPush(ack.text);
            break;
        }
        if (FriendInfoList::instance()->isBlack(ack.sender)) break;
        // The player's own lines skip the name lookup, so they never wait for a query.
        if (ack.sender == UserData::instance()->getUid()) {
            eng::logInfo("KvNetMonitor", "chat: own line of %u bytes came back", ack.length);
            chat->addChatWhitAPK(ack);
        } else if (!chat->getChatUserName(ack.sender)) {
            holdForName(ack);
        } else {
            chat->addChatWhitAPK(ack);
        }
        break;
    }
    default:
        break;
    }
}

void KvNetMonitor::holdForName(const tagPKT_CHAT_ACK& ack) {
    long long now = eng::Clock::unixTime();
    auto asked = m_nameQueries.find(ack.sender);
    // One query per sender and waiting period: further lines are only held, and the answer to the
    // first query serves them as well. Once the period has passed, the line falls through, and the
    // query is sent again with a new stamp.
    if (asked != m_nameQueries.end() && now - asked->second <= kNameQuerySeconds) {
        KvChatList::instance()->pushChatAck(ack);
        return;
    }
    // The limit applies to new senders only, as asking again reuses an entry. Old queries are
    // cleared out first, so a line is dropped only when the table is full of queries still
    // waiting.
    if (asked == m_nameQueries.end() && m_nameQueries.size() >= kMaxNameQueries) {
        expireNameQueries(now);
        if (m_nameQueries.size() >= kMaxNameQueries) {
            // Logged at the 1st, 2nd, 4th, 8th... drop: a flood must not flood the log too.
            ++m_droppedUnnamed;
            // A power of two shares no bit with the number below it: 4 & 3 is 0 and is logged, 5 &
            // 4 is 4 and is not.
            if ((m_droppedUnnamed & (m_droppedUnnamed - 1)) == 0)
                eng::logWarning("KvNetMonitor",
                                "[Net] %zu name queries wait; %llu lines of unnamed senders dropped so far",
                                m_nameQueries.size(), m_droppedUnnamed);
            return;
        }
    }
    m_nameQueries[ack.sender] = now;
    KvChatList::instance()->pushChatAck(ack);
    onChatUser(ack.sender);
}

void KvNetMonitor::expireNameQueries(long long now) {
    for (auto it = m_nameQueries.begin(); it != m_nameQueries.end();) {
        // Strictly greater, matching the test in holdForName: a query exactly kNameQuerySeconds
        // old still counts as waiting in both.
        if (now - it->second > kNameQuerySeconds)
            it = m_nameQueries.erase(it);
        else
            ++it;
    }
}

void KvNetMonitor::onSystemPush(const char* text) {
    KvPushMessage push;
    if (!push.parse(text)) return;
    UserData* user = UserData::instance();
    switch (push.getType()) {
    case KvPushMessage::Type::TributeShip:
    case KvPushMessage::Type::CityCaptured:
    case KvPushMessage::Type::OwnHp:
        KvPushHandlers::registry().call(push.getType(), push);
        break;
    case KvPushMessage::Type::TopUp: {
        int uid = 0, gold = 0, vipMoney = 0;
        // A top-up meant for another account changes nothing here. The VIP money is stored before
        // setVipLvByMoney runs, as that call is given no amount.
        if (!push.topUp(uid, gold, vipMoney) || uid != user->getUid()) return;
        user->setVipMoney(user->getVipMoney() + vipMoney);
        user->setVipLvByMoney();
        ResourceListModel::instance()->addMoney(gold);
        showTopUpToast(gold);
        break;
    }
    case KvPushMessage::Type::MarqueeNotice:
        onMarquee(push);
        break;
    default:
        break;
    }
}

void KvNetMonitor::onMarquee(const KvPushMessage& push) {
    int group = 0, kind = 0;
    std::string data;
    std::vector<std::string> list;
    if (!push.marquee(group, kind, data, list)) return;
    std::string key;
    std::vector<std::string> args;
    // False drops the notice. True with an empty key goes on with an empty format, so the notice
    // is still queued, without a text from the table.
    if (!marqueeText(group, kind, data, list, key, args)) return;
    std::string format;
    // The marquee table is the one whose file name "txt_marquee" of the common table gives.
    if (!key.empty()) format = KvTextManage::instance()->getLinked("txt_marquee", key.c_str());
    // Without a sink in the slot the notice is lost; it is not kept for later.
    if (KvMarqueeSink* marquee = KvMarqueeSink::slot().get()) {
        marquee->addNotice(KvPushMessage::fillText(format, args), kMarqueePasses, true);
        marquee->show();
    }
}

// Picks the text key and the values to fill in, by group and kind. Group 1 is for members of one
// union, group 2 has no such filter, and group 3 knows only kinds 1 and 24. An unlisted kind in
// groups 1 and 2 returns true with no key, while any other group or kind returns false.
bool KvNetMonitor::marqueeText(int group, int kind, const std::string& data,
                               const std::vector<std::string>& list, std::string& key,
                               std::vector<std::string>& args) {
    key.clear();
    args.clear();
    // A notice whose data lacks the pieces its text needs is dropped rather than shown half-filled.
    auto need = [&list](std::size_t n) {
        if (list.size() >= n) return true;
        eng::logWarning("KvNetMonitor", "[Net push] marquee notice with %zu data pieces, %zu needed, dropped",
                        list.size(), n);
        return false;
    };
    // Takes a position in the list, not an id: with "12" as piece 1, name(0, 1) looks up id 12 in
    // the equipment table.
    auto name = [this, &list](int table, std::size_t i) { return getNameFromDB(table, number(at(list, i))); };
    if (group == 1) {
        // need(1) stands first so that list[0] is read only when it exists; it carries the union
        // the notice is for.
        if (!need(1) || number(list[0]) != UserData::instance()->getUnionId()) return false;
        switch (kind) {
        case 1:
            if (!need(4)) return false;
            key = "marquee_1";
            args = {list[2], UserData::instance()->getOfficerInfo(number(list[3])).name};
            break;
        case 2:
        case 3:
            if (!need(3)) return false;
            key = kind == 2 ? "marquee_2" : "marquee_3";
            args = {list[2]};
            break;
        case 4:
        case 5:
            if (!need(2)) return false;
            key = kind == 4 ? "marquee_4" : "marquee_5";
            args = {list[1]};
            break;
        default:
            break; // an empty notice
        }
        return true;
    }
    if (group == 2) {
        switch (kind) {
        case 1:
        case 3:
        case 5:
            if (!need(2)) return false;
            key = kind == 1 ? "marquee_6" : kind == 3 ? "marquee_8" : "marquee_10";
            args = {list[0], list[1]};
            break;
        case 2:
        case 4:
            // These kinds show the data whole rather than by pieces, so no piece count is checked.
            key = kind == 2 ? "marquee_7" : "marquee_9";
            args = {data};
            break;
        case 6:
            if (!need(3)) return false;
            key = "marquee_11";
            args = {list[0], name(0, 1), name(0, 2)};
            break;
        case 7:
            if (!need(3)) return false;
            key = "marquee_12";
            args = {list[0], name(0, 1), list[2]};
            break;
        case 8:
        case 9:
        case 10:
            if (!need(2)) return false;
            key = kind == 10 ? "marquee_14" : "marquee_13";
            args = {list[0], name(0, 1)};
            break;
        case 11:
        case 12:
        case 20:
        case 21:
            if (!need(2)) return false;
            key = kind == 11   ? "marquee_15"
                  : kind == 12 ? "marquee_16"
                  : kind == 20 ? "marquee_22"
                               : "marquee_23";
            args = {list[0], name(kind == 11 ? 1 : 2, 1)};
            break;
        case 13:
            if (!need(2)) return false;
            key = "marquee_17";
            // Piece 1 serves twice, as the id for the name and for the general whose quality
            // colours it; kinds 14 and 15 show the same name plain.
            args = {list[0], qualityName(name(3, 1),
                                         GeneralListModel::instance()->getGeneralInfoById(number(list[1])))};
            break;
        case 14:
        case 15:
            if (!need(2)) return false;
            key = kind == 14 ? "marquee_18" : "marquee_19";
            args = {list[0], name(3, 1)};
            break;
        case 16:
        case 17:
            if (!need(3)) return false;
            key = "marquee_20";
            // Table 5 is numbered in blocks of 100 per value of piece 1: pieces 3 and 7 give (3 -
            // 1) * 100 + 7 = 207.
            args = {list[0], name(4, 1), getNameFromDB(5, (number(list[1]) - 1) * 100 + number(list[2]))};
            break;
        case 18:
        case 19:
            if (!need(3)) return false;
            key = "marquee_21";
            // Piece 2 goes before the name made from piece 1, so the values are not in list order
            // here.
            args = {list[0], list[2], name(6, 1)};
            break;
        case 22:
        case 23:
        case 24:
            if (!need(2)) return false;
            key = kind == 22 ? "marquee_24" : kind == 23 ? "marquee_25" : "marquee_26";
            // Kinds 22, 23 and 24 map to tables 7, 8 and 9: team_stage, chapter_list and
            // stage_list.
            args = {list[0], name(kind - 15, 1)};
            break;
        default:
            break; // an empty notice
        }
        return true;
    }
    if (group == 3 && (kind == 1 || kind == 24)) {
        key = kind == 1 ? "marquee_27" : "marquee_28";
        args = {data};
        return true;
    }
    return false;
}

std::string KvNetMonitor::getNameFromDB(int kind, int id) {
    // A table number outside the list gives an empty name, as do a database that does not open and
    // an id without a row, so callers cannot tell these apart.
    if (kind < 0 || kind >= static_cast<int>(sizeof kNameTables / sizeof kNameTables[0]))
        return std::string();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return std::string();
    // A table name cannot be bound as a parameter, so it is joined in from the fixed list above,
    // while the id, which comes from the push, is bound.
    std::string sql = std::string("select name from ") + kNameTables[kind] + " where id = ?";
    KvDBReader* reader = db->executeReader(sql.c_str(), {KvDatabase::Value(id)});
    if (!reader || !reader->next()) return std::string();
    return reader->getString("name");
}

} // namespace Korvane
