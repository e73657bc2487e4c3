// The chat strip: the one strip of recent chat lines that every HUD carries, moved from HUD to HUD
// as their scenes are entered. Main thread only. For now it is the node the HUDs attach and the
// chat room's open and close calls; its lines and the room come with the chat screens.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvChatMenu : public eng::Node {
public:
    // Autoreleased.
    static KvChatMenu* create();

    // Attaches the strip to the parent at z-order 1 and shows it.
    void show(eng::Node* parent);
    void openChatRoom();
    // Closes an open room as its close button would.
    void closeChatRoom();
    bool isRoomOpen() const { return m_roomOpen; }

private:
    KvChatMenu() = default;

    bool m_roomOpen = false;
};

} // namespace Korvane
