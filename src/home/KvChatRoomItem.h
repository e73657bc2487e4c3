// One row of the chat room's list: channel label, the sender's name (a button that opens the sender
// menu for another player's line), the message wrapped at 72 units, and a time label kept empty.
// Owned by the room's list node; the row keeps its own copy of the line.
#pragma once

#include "model/KvChat.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvChatRoomItemDelegate;
class KvColorLabel;

class KvChatRoomItem : public eng::Node, public KvButtonDelegate {
public:
    // Autoreleased; null when init fails.
    static KvChatRoomItem* itemWithChat(const KvChat& line);
    bool init() override;
    void setChat(const KvChat& line);
    void refreshTime();
    void onButtonClick(KvButton* button) override;

    const KvChat& getChat() const { return m_chat; }
    eng::LabelTTF* getChannelLabel() const { return m_channel; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getUnderline() const { return m_underline; }
    KvColorLabel* getMessage() const { return m_message; }
    KvButton* getNameButton() const { return m_nameButton; }

    KvChatRoomItemDelegate* m_delegate = nullptr; // not owned; the room

private:
    KvChatRoomItem() = default;

    eng::LabelTTF* m_channel = nullptr;   // child
    eng::LabelTTF* m_name = nullptr;      // child
    KvColorLabel* m_message = nullptr;    // child
    eng::LabelTTF* m_time = nullptr;      // child
    eng::LabelTTF* m_underline = nullptr; // child
    KvChat m_chat;
    KvButton* m_nameButton = nullptr; // child
};

} // namespace Korvane
