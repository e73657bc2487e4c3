// The skill model: the player's skill states. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class SkillModelList : public KvHttpPost1Delegate {
public:
    static SkillModelList* instance();

    bool isLoaded() const { return m_loaded; }
    // Back to not loaded.
    void clearData() { m_loaded = false; }

private:
    SkillModelList() = default;

    bool m_loaded = false;
};

} // namespace Korvane
