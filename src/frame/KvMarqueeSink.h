// Where the frame, the chat monitor and the player state send broadcast notices: the banner's queue lives
// with the town hub, which installs itself here (KvMarqueeSink::slot()). Main thread only.
#pragma once

#include "frame/KvSeamSlot.h"

#include <string>

namespace Korvane {

class KvMarqueeSink {
public:
    virtual ~KvMarqueeSink() = default;

    // Queues a notice scrolling `passes` times; with toChat it is also filed in the chat's system tab.
    virtual void addNotice(const std::string& text, int passes, bool toChat) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Logout and zone switch: every notice goes.
    virtual void clear() = 0;

    static KvSeamSlot<KvMarqueeSink>& slot();
};

} // namespace Korvane
