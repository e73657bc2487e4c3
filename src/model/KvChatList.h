// The chat lines sorted into five tabs (0 all, 1 to 3 the channels, 4 system), oldest first, and the
// saved history they are reloaded from. A singleton owning its lines; main thread only.
#pragma once

#include "model/KvChat.h"

#include <vector>

namespace Korvane {

class KvChatList {
public:
    static constexpr int kTabCount = 5;
    // Lines kept in the settings store per tab.
    static constexpr int kSavedLines = 30;

    static KvChatList* instance();

    // A copy of the tab's lines, oldest first; empty for a tab out of range.
    std::vector<KvChat> getChatList(int tab) const;
    // Deletes every line and reloads the current player's saved history.
    void clearList();

private:
    KvChatList() = default;
    ~KvChatList();
    void deleteLines();

    std::vector<KvChat*> m_tabs[kTabCount];
};

} // namespace Korvane
