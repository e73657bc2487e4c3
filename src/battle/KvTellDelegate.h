// Told by the pre-battle story that its last line was read; the playback then removes the panel.
#pragma once

namespace Korvane {

class KvTellDelegate {
public:
    virtual ~KvTellDelegate() = default;
    virtual void onCloseTell() = 0;
};

} // namespace Korvane
