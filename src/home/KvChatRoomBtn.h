// The chat room's sender menu: look at the card, add a friend, black-list. Its buttons report to the
// room. Owned by the room's content node.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;

class KvChatRoomBtn : public eng::Node, public KvButtonDelegate {
public:
    // Autoreleased; null when init fails.
    static KvChatRoomBtn* create(KvButtonDelegate* buttons);
    using eng::Node::init;
    bool init(KvButtonDelegate* buttons);
    void onButtonClick(KvButton* button) override { (void)button; }

    KvButton* lookButton = nullptr;   // child
    KvButton* friendButton = nullptr; // child
    KvButton* blackButton = nullptr;  // child

private:
    KvChatRoomBtn() = default;
};

} // namespace Korvane
