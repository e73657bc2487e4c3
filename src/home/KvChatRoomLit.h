// One line of the chat strip: channel label, sender name and the message cut to what the strip
// shows. A passive node; the strip owns it and keeps no reference to the line it copies.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
struct KvChat;

class KvChatRoomLit : public eng::Node {
public:
    // Characters a strip line holds, channel label and name included.
    static constexpr int kLineChars = 16;

    // Autoreleased; null when init fails.
    static KvChatRoomLit* create();
    bool init() override;
    // Null empties the labels and removes the message.
    void setChat(const KvChat* line);

    eng::LabelTTF* getChannelLabel() const { return m_channel; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    // Null while the line is empty.
    KvColorLabel* getMessage() const { return m_message; }
    // The message as shown, after the cut.
    const std::string& getShownText() const { return m_shown; }

private:
    KvChatRoomLit() = default;

    eng::LabelTTF* m_channel = nullptr; // child
    eng::LabelTTF* m_name = nullptr;    // child
    KvColorLabel* m_message = nullptr;  // child
    std::string m_shown;
};

} // namespace Korvane
