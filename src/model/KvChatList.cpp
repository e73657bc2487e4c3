// The chat tabs and the reload of the saved history through the settings.
#include "model/KvChatList.h"

#include "model/SetFile.h"

namespace Korvane {

KvChatList* KvChatList::instance() {
    static KvChatList* s_instance = new KvChatList();
    return s_instance;
}

KvChatList::~KvChatList() {
    deleteLines();
}

void KvChatList::deleteLines() {
    for (std::vector<KvChat*>& tab : m_tabs) {
        for (KvChat* line : tab)
            delete line;
        tab.clear();
    }
}

std::vector<KvChat> KvChatList::getChatList(int tab) const {
    std::vector<KvChat> lines;
    if (tab < 0 || tab >= kTabCount) return lines;
    for (const KvChat* line : m_tabs[tab])
        lines.push_back(*line);
    return lines;
}

void KvChatList::clearList() {
    deleteLines();
    SetFile* settings = SetFile::instance();
    for (int type = 0; type < kTabCount; ++type) {
        std::vector<KvChat*> found;
        for (int num = 0; num < kSavedLines; ++num) {
            settings->setChatType(type);
            settings->setChatNum(num);
            if (!settings->openChat()) break;
            KvChat* line = new KvChat();
            line->type = settings->chatLineType;
            line->time = settings->chatTime;
            line->sayerId = settings->chatSayerId;
            line->chatId = settings->chatId;
            line->text = settings->chatSay;
            line->sayerName = settings->chatSayerName;
            found.push_back(line);
        }
        m_tabs[type] = found;
    }
}

} // namespace Korvane
