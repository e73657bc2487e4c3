// The chat strip: the one box of the three newest chat lines that every HUD carries, moved from HUD
// to HUD as their scenes are entered. It is the chat model's listener, opens the chat room when
// tapped and passes new lines on to it; while the player is in the game and the chat is down, its
// timer asks for the chat configuration again, which reconnects. Main thread only; kept for the run.
#pragma once

#include "home/KvChatRoomDelegate.h"
#include "model/KvChatDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvChatRoom;
class KvChatRoomLit;
class KvSprite;

class KvChatMenu : public eng::Node,
                   public KvButtonDelegate,
                   public KvChatDelegate,
                   public KvChatRoomDelegate {
public:
    static constexpr int kStripZ = 1;

    // Autoreleased; null when init fails.
    static KvChatMenu* create();
    ~KvChatMenu() override;
    bool init() override;

    // Attaches the strip to the parent at z-order 1 and shows it.
    void show(eng::Node* parent);
    void openChatRoom();
    // Closes an open room as its close button would.
    void closeChatRoom();
    // Empties the model and the lines, forgets the room.
    void chatClear();
    void closeChatRoomCall() { onChatRoomExit(); }
    void secTime(float dt);

    void onButtonClick(KvButton* button) override;
    void onHaveNewChat() override;
    void onChatNet(bool up) override;
    void onChatRoomExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    bool isRoomOpen() const { return m_room != nullptr; }
    KvChatRoom* getRoom() const { return m_room; }
    bool isConnected() const { return m_connected; }
    // 0 bottom (newest), 1 middle, 2 top.
    KvChatRoomLit* getLine(int index) const { return index >= 0 && index < 3 ? m_lines[index] : nullptr; }
    KvButton* getOpenButton() const { return m_openButton; }

private:
    KvChatMenu() = default;
    void emptyLines();
    // Asks for the chat configuration unless a request for it is still unanswered.
    void askChatConfig();

    KvChatRoomLit* m_lines[3] = {nullptr, nullptr, nullptr}; // children
    KvSprite* m_background = nullptr;                        // child
    KvButton* m_openButton = nullptr;                        // child
    bool m_connected = false;
    KvChatRoom* m_room = nullptr; // not owned; its parent holds it
};

} // namespace Korvane
