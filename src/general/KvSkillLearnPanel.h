// The skill learning window, with a general preselected or none (0). Its contents come with the generals and
// troops feature; for now it opens on its page and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvSkillLearnPanel : public KvPanelV2 {
public:
    KvSkillLearnPanel() = default;
    using KvPanelV2::init;
    bool init(int general);
    int getGeneral() const { return m_general; }

private:
    int m_general = 0;
};

} // namespace Korvane
