// The chat tabs and the reload of the saved history through the settings.
#include "model/KvChatList.h"

#include "frame/KvRCHelper.h"

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"
#include "engine/UserDefault.h"
#include "model/SetFile.h"
#include "model/UserData.h"

#include <tinyxml2.h>

namespace Korvane {

// Made on first use and never deleted.
KvChatList* KvChatList::instance() {
    // Registered before it is made, so a singleton that its constructor makes is reset after it.
    static KvChatList* s_instance = [] {
        eng::ResetHooks::add(&KvChatList::reset);
        return new KvChatList();
    }();
    return s_instance;
}

void KvChatList::reset() {
    KvChatList* self = instance();
    self->listener = nullptr;
    self->clearList();
}

namespace {
const char* const kPackagedWords = "assets/shieldLang.xml";
const char* const kWordsCopy = "shieldLang.xml";
} // namespace

KvChatList::KvChatList() {
    loadPatterns();
}

// The list is parsed from the writable copy, not from the package, so the copy has to be written
// before LoadFile.
void KvChatList::loadPatterns() {
    m_patterns.clear();
    eng::FileUtils* files = eng::FileUtils::instance();
    std::vector<unsigned char> bytes;
    // A failed read still goes on to write an empty copy, so a list left by an earlier run is not
    // taken for the current one.
    if (!files->getData(kPackagedWords, bytes)) bytes.clear();
    const std::string copy = files->getWritablePath() + kWordsCopy;
    if (!files->writeFile(copy, bytes.data(), bytes.size()))
        eng::logWarning("KvChatList", "open file = %s failed \n", copy.c_str());
    tinyxml2::XMLDocument document;
    if (document.LoadFile(copy.c_str()) != tinyxml2::XML_SUCCESS) {
        eng::logWarning("KvChatList", "no word list in %s: every text passes", copy.c_str());
        return;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // Element names do not matter: each child of the root gives one pattern, and children without
    // text are skipped.
    for (const tinyxml2::XMLElement* word = root ? root->FirstChildElement() : nullptr; word;
         word = word->NextSiblingElement())
        if (word->GetText() && *word->GetText()) m_patterns.push_back(word->GetText());
}

bool KvChatList::shield(std::string& text) const {
    for (const std::string& pattern : m_patterns) {
        std::string result = KvRCHelper::regularExpression(text.c_str(), pattern.c_str());
        // Without an answer the pattern cannot have matched; taking "" as the masked text would
        // blank every line.
        if (result.empty() && !text.empty()) continue;
        // A match shows only as a change in the text. The first pattern that changes it ends the
        // search, so later patterns are not applied to the masked result.
        if (result != text) {
            text = result;
            return false;
        }
    }
    return true;
}

// Searches from the oldest line. The pointer belongs to the tab and holds only until addLine
// reuses that line or clearList deletes it.
const KvChat* KvChatList::getChat(unsigned short type) const {
    if (m_tabIndex < 0 || m_tabIndex >= kTabCount) return nullptr;
    for (const KvChat* line : m_tabs[m_tabIndex])
        if (line->type == type) return line;
    return nullptr;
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

// The lines are deleted before the tabs are refilled, because the assignment at the end replaces
// raw pointers without freeing what they point to.
void KvChatList::clearList() {
    deleteLines();
    m_names.clear();
    m_waiting.clear();
    SetFile* settings = SetFile::instance();
    for (int type = 0; type < kTabCount; ++type) {
        std::vector<KvChat*> found;
        for (int num = 0; num < kSavedLines; ++num) {
            // Tab and number select the saved slot and must be set before openChat, which fills
            // the chat fields read below. saveHistory numbers slots from 0 without gaps, so the
            // first slot that does not open ends the tab.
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

// Tells the channel from the receiver number, where unions and countries are offset into ranges of
// their own. For a player in union 42, receiver 100000042 gives channel 3; a receiver that fits no
// test gives 1.
int KvChatList::channelOf(int receiver) const {
    UserData* user = UserData::instance();
    if (receiver == kSystemReceiver) return 4;
    if (receiver == user->getUnionId() + 100000000) return 3;
    if (receiver == user->getCountry() + 200000000) return 2;
    return 1;
}

// Runs twice per line, calling itself for the second tab, with m_reentry marking the inner pass.
// Starting at tab 0 with a channel 2 line, it writes tab 0, switches to tab 2, writes there and
// tells the listener. The working tab then stays at 2, and the next channel 2 line goes into tab 2
// first and tab 0 second.
void KvChatList::addChatWhitAPK(const tagPKT_CHAT_ACK& packet) {
    int channel = channelOf(packet.receiver);
    // A working tab left on another channel by the previous line moves to this one's channel. The
    // inner pass is unaffected, as its tab is already 0 or the channel.
    if (m_tabIndex != channel && m_tabIndex != 0) m_tabIndex = channel;
    addLine(packet, channel);
    if (m_reentry == -1) {
        // The same line goes into the other of tab 0 and its channel tab.
        m_reentry = channel;
        m_tabIndex = m_tabIndex == 0 ? channel : 0;
        addChatWhitAPK(packet);
        m_reentry = -1;
        // Both tabs' history goes out with the store's next write, made off the main thread and at
        // most once a second however fast lines come; a pause or the process's end writes it first.
        eng::UserDefault::instance()->flushSoon();
    } else {
        handleChat();
    }
}

void KvChatList::addLine(const tagPKT_CHAT_ACK& packet, int channel) {
    if (m_tabIndex < 0 || m_tabIndex >= kTabCount) return;
    std::vector<KvChat*>& tab = m_tabs[m_tabIndex];
    KvChat* line = nullptr;
    // A full tab reuses its oldest line object for the new line, so the count stays at kTabLines
    // and nothing is allocated.
    if (static_cast<int>(tab.size()) >= kTabLines) {
        line = tab.front();
        tab.erase(tab.begin());
        *line = KvChat();
    } else {
        line = new KvChat();
    }
    tab.push_back(line);
    line->type = static_cast<std::uint16_t>(channel >= 1 && channel <= 3 ? channel : 4);
    line->sayerId = packet.sender;
    line->time = eng::Clock::unixTime();
    UserData* user = UserData::instance();
    // The player's own name comes from the user data and others from the name cache. Sender 0, the
    // system, and senders not yet cached leave the name empty.
    if (packet.sender != 0 && packet.sender == user->getUid()) {
        line->sayerName = user->getName();
    } else if (const char* name = packet.sender != 0 ? getChatUserName(packet.sender) : nullptr) {
        line->sayerName = name;
    }
    // A stated length that reaches the buffer size is cut to one less, so the copy stays inside
    // packet.text.
    std::size_t length = packet.length < sizeof packet.text ? packet.length : sizeof packet.text - 1;
    line->text.assign(packet.text, length);
    saveHistory(m_tabIndex);
}

// Called after each added line. Up to kSavedLines only the newest is written, at its own index:
// the 12th line goes to slot 11. Beyond that every saved line moves down one slot, so with 31
// lines the last 30 are all rewritten to slots 0 to 29.
void KvChatList::saveHistory(int tab) {
    // Copies pointers only; the erase below trims what is saved and leaves the tab's lines alone.
    std::vector<KvChat*> copy = m_tabs[tab];
    if (copy.empty()) return;
    bool rewrite = static_cast<int>(copy.size()) > kSavedLines;
    if (rewrite) copy.erase(copy.begin(), copy.end() - kSavedLines);
    SetFile* settings = SetFile::instance();
    std::size_t first = rewrite ? 0 : copy.size() - 1;
    for (std::size_t i = first; i < copy.size(); ++i) {
        const KvChat* line = copy[i];
        settings->setChatType(tab);
        settings->setChatNum(static_cast<int>(i));
        settings->chatLineType = line->type;
        settings->chatTime = line->time;
        settings->chatSayerId = line->sayerId;
        settings->chatId = line->chatId;
        settings->chatSay = line->text;
        settings->chatSayerName = line->sayerName;
        settings->storeChat();
    }
}

void KvChatList::pushChatAck(const tagPKT_CHAT_ACK& packet) {
    if (m_waiting.size() >= kMaxWaiting) m_waiting.pop_front();
    m_waiting.push_back(packet);
}

void KvChatList::addChatUserName(const tagPKT_NICKNAME_ACK& packet) {
    const char* known = getChatUserName(packet.userId);
    // A name already cached is kept, even if the packet brings a different one.
    if (!known) {
        KvChatUser user;
        user.userId = packet.userId;
        std::size_t length = packet.length < sizeof packet.name ? packet.length : sizeof packet.name - 1;
        user.name.assign(packet.name, length);
        if (m_names.size() >= kMaxNames) m_names.pop_front();
        m_names.push_back(user);
    }
    // The sender's packets leave m_waiting before any is added, since adding calls the listener,
    // and a listener that changed m_waiting would break the iteration.
    std::vector<tagPKT_CHAT_ACK> ready;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->sender == packet.userId) {
            ready.push_back(*it);
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (const tagPKT_CHAT_ACK& line : ready)
        addChatWhitAPK(line);
}

// The pointer stays good until the entry is pushed out by newer names or clearList runs, so
// callers should copy it.
const char* KvChatList::getChatUserName(int id) const {
    for (const KvChatUser& user : m_names)
        if (user.userId == id) return user.name.c_str();
    return nullptr;
}

void KvChatList::handleChat() {
    if (listener) listener->onHaveNewChat();
}

void KvChatList::onChatNet(bool up) {
    if (listener) listener->onChatNet(up);
}

} // namespace Korvane
