// The chat lines sorted into five tabs (0 all, 1 to 3 the channels, 4 system), oldest first, and the
// saved history they are reloaded from. A singleton owning its lines; main thread only.
#pragma once

#include "frame/net/tagPKT_CHAT_ACK.h"
#include "frame/net/tagPKT_NICKNAME_ACK.h"
#include "model/KvChat.h"
#include "model/KvChatDelegate.h"
#include "model/KvChatSev.h"
#include "model/KvChatUser.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace Korvane {

class KvChatList {
public:
    static constexpr int kTabCount = 5;
    // Lines kept in the settings store per tab.
    static constexpr int kSavedLines = 30;
    // Lines held per tab.
    static constexpr int kTabLines = 50;
    static constexpr int kSystemReceiver = 999;
    // Lines held for a name at most (the oldest goes first), and names cached at most.
    static constexpr std::size_t kMaxWaiting = 100;
    static constexpr std::size_t kMaxNames = 1000;

    static KvChatList* instance();
    // The player's state and listeners back to a new instance's (the configuration read when it was
    // made stays), for the test kit's reset between tests, registered when the instance is made; the app
    // never calls it.
    static void reset();

    // A copy of the tab's lines, oldest first; empty for a tab out of range.
    std::vector<KvChat> getChatList(int tab) const;
    // Deletes every line, the cached names and the held packets, and reloads the current player's
    // saved history.
    void clearList();

    // A received line: into tab 0 and the tab of its channel, each saved, the listener told once.
    void addChatWhitAPK(const tagPKT_CHAT_ACK& packet);
    // Holds a packet whose sender's name is being asked for; the oldest held one goes when full.
    void pushChatAck(const tagPKT_CHAT_ACK& packet);
    // Caches the name, then adds that sender's held packets in arrival order.
    void addChatUserName(const tagPKT_NICKNAME_ACK& packet);
    // The cached name of id, or null.
    const char* getChatUserName(int id) const;
    // Masks the first forbidden word pattern that changes the text; true when the text passed
    // unchanged. A filter call that fails (no Java side, a rejected pattern, an empty answer for a
    // non-empty text) counts as no match.
    bool shield(std::string& text) const;
    // Reads the word list again from the packaged "assets/shieldLang.xml" through its writable copy;
    // a missing or unparsable list leaves none, so every text passes.
    void loadPatterns();
    const std::vector<std::string>& patterns() const { return m_patterns; }
    // The first line of that type in the working tab, or null.
    const KvChat* getChat(unsigned short type) const;
    void handleChat();
    void onChatNet(bool up);
    void setTabIndex(int tab) { m_tabIndex = tab; }
    int getTabIndex() const { return m_tabIndex; }
    // The chat server of this login, filled from the chat configuration.
    KvChatSev& getChatSev() { return m_chatSev; }
    std::size_t waitingCount() const { return m_waiting.size(); }

    // Set by the chat strip while it exists; not owned.
    KvChatDelegate* listener = nullptr;

private:
    KvChatList();
    ~KvChatList();
    void deleteLines();
    int channelOf(int receiver) const;
    void addLine(const tagPKT_CHAT_ACK& packet, int channel);
    void saveHistory(int tab);

    std::vector<KvChat*> m_tabs[kTabCount];
    std::deque<KvChatUser> m_names;
    std::deque<tagPKT_CHAT_ACK> m_waiting;
    std::vector<std::string> m_patterns;
    int m_reentry = -1;
    KvChatSev m_chatSev;
    int m_tabIndex = 0;
};

} // namespace Korvane
