// The chat and push channel over the shared chat connection: fetches the chat configuration over
// HTTP, connects and logs in, keeps the link alive with heartbeats, sends chat lines and nickname
// queries, and hands what arrives to the chat model and, for server pushes, to the features they
// concern. One instance, never destroyed; main thread only.
#pragma once

#include "engine/Ref.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/KvNetCmdHandler.h"
#include "frame/net/KvNetConnectionDelegate.h"
#include "ui/KvDialogDelegate.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Korvane {

class KvNetConnection;
class KvPushMessage;
struct tagPKT_CHAT_ACK;

class KvNetMonitor : public eng::Ref,
                     public KvNetConnectionDelegate,
                     public KvDialogDelegate,
                     public KvNetCmdHandler,
                     public KvHttpPost1Delegate {
public:
    static constexpr int kRetryBudget = 5;
    static constexpr int kHeartbeatSeconds = 5;
    static constexpr int kSilenceSeconds = 60;
    // Nickname queries in flight at most, one per sender; a query unanswered this long is given up.
    static constexpr std::size_t kMaxNameQueries = 100;
    static constexpr int kNameQuerySeconds = 30;
    // At most this many key bytes go into the login frame.
    static constexpr unsigned kMaxKey = 39;
    static constexpr unsigned kMaxChatText = 255;

    static KvNetMonitor* sharedNetMonitor();

    void getChatConfig();
    void onHttpPostBack(PostInfo* info) override;
    void initNetwork(const char* host, unsigned short port);
    void retryConnect();
    void disConnect();
    void onChat(const char* text, int receiver);
    void onChatUser(int userId);
    // The one-second tick.
    void update(float dt);

    void onNetConnectSuccess(KvNetConnection* connection) override;
    void onNetConnectFailed(KvNetConnection* connection) override;
    void onNetDisconnect(KvNetConnection* connection) override;
    void onUnregisterNetHandler(KvNetCmdHandler*) override {}
    void onNetSendFailed(KvNetDataWriter* writer) override;
    bool NetGetUserIsLogin() override { return m_loggedIn; }

    bool canProcess(unsigned short command) override;
    void proccessDatas(KvNetDataReader* reader) override;
    void netSendDatasFailed(KvNetDataWriter*) override {}

    void onDialogButtonClick(KvDialog* dialog, int index) override;

    // The name of the configuration row with that id: kind 0 equipment, 1 skill, 2 tactical,
    // 3 general_list, 4 soldier_type, 5 soldier_science_attri, 6 soldier_soul, 7 team_stage,
    // 8 chapter_list, 9 stage_list; empty when there is none.
    std::string getNameFromDB(int kind, int id);
    // The text key and arguments of a marquee notice; false when nothing is to be shown.
    bool marqueeText(int group, int kind, const std::string& data, const std::vector<std::string>& list,
                     std::string& key, std::vector<std::string>& args);

    int getRetryBudget() const { return m_retryBudget; }
    long long getLastHeartbeat() const { return m_lastHeartbeat; }
    bool isTickRunning() const;
    std::size_t nameQueriesInFlight() const { return m_nameQueries.size(); }

private:
    KvNetMonitor();
    void startTick();
    void stopTick();
    void sendLogin();
    void onSystemPush(const char* text);
    void onMarquee(const KvPushMessage& push);
    // Holds a line of a sender without a name; asks for the name unless a query for it is in flight.
    // A line is dropped when too many queries already wait.
    void holdForName(const tagPKT_CHAT_ACK& ack);
    void expireNameQueries(long long now);

    int m_retryBudget = 0;
    long long m_lastHeartbeat = 0;
    bool m_loggedIn = false;
    KvNetConnection* m_connection = nullptr;
    // Sender -> when its name was asked for.
    std::map<int, long long> m_nameQueries;
    unsigned long long m_droppedUnnamed = 0;
};

} // namespace Korvane
