// What the device remembers between runs, over the engine's key-value store: the chosen zone and
// its host, the account name, the role's nick and officer rank, the six settings switches, the
// tell point per zone and player, and the saved chat history. No password is ever kept. A
// singleton; main thread only. Its static `clearData` is the one logout reset of the player's models.
#pragma once

#include "frame/KvSeamRegistry.h"

#include <cstdint>
#include <string>

namespace Korvane {

class SetFile {
public:
    static SetFile* instance();

    void open();
    void save();
    // Only the six switches.
    void saveset();
    int gettellpoint(int zone, int uid);
    void settellpoint(int zone, int uid, int point);
    // Every value back to its initial state, then saved.
    void clear();

    void setChatType(int type) { chatType = type; }
    int getChatType() const { return chatType; }
    void setChatNum(int num) { chatNum = num; }
    int getChatNum() const { return chatNum; }
    // The key of one field of the current chat line: user id, field, chat type, chat number.
    std::string getChatXMLFileKey(const char* field) const;
    // Writes the current chat line into the store and flushes the store.
    void saveChat();
    // The same without the flush, for a caller that writes many lines and flushes once.
    void storeChat();
    // 1 when the current chat line has a saved text (the fields are then read), else 0.
    int openChat();

    // Resets the player's model singletons in a fixed order; the settings themselves stay.
    static void clearData();
    // What the feature folders keep for one account outside the models (a cooldown, ...), reset by
    // clearData after the models; filled from their seams files.
    using Clears = KvSeamRegistry<std::string, void()>;
    static Clears& clears();

    std::uint32_t userid = 0;
    std::uint16_t zoneid = 0;
    std::string zonename;
    // The game-server host of the chosen zone.
    std::string domin;
    std::uint16_t sevport = 0;
    int tellpoint = 0;
    std::string nick;
    std::uint32_t offer = 0;
    // Account name of the last login.
    std::string user;
    // True: sound effects are not played.
    bool playsound = false;
    // True: background music is not played.
    bool playmusic = false;
    // True: the pre-battle dialogues are skipped.
    bool showtell = false;
    // True: gold purchases are sent without their confirmation.
    bool bnobuy = false;
    bool bnopush = false;
    bool bnochat = false;

    // The chat line being saved or loaded.
    int chatType = 0;
    int chatNum = 0;
    std::uint16_t chatLineType = 0;
    std::int64_t chatTime = 0;
    int chatSayerId = 0;
    int chatId = 0;
    std::string chatSay;
    std::string chatSayerName;

private:
    SetFile() = default;
    void writeSwitches();
};

} // namespace Korvane
