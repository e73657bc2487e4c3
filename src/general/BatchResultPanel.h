// The results of one batch cultivation: one line per result (kept ones green, the others red) and
// the sum of the kept changes above its "Ok" button, which closes it. Main thread only.
#pragma once

#include "general/RspDoBatchBuyAttribute.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class BatchResultPanel : public KvPanelV2 {
public:
    BatchResultPanel() = default;
    using KvPanelV2::init;
    bool init(const RspDoBatchBuyAttribute& results);
    void onButtonClick(KvButton* button) override;

    const std::vector<eng::LabelTTF*>& getLines() const { return m_lines; }
    eng::LabelTTF* getTotal() const { return m_total; }
    KvButton* getOk() const { return m_ok; }

private:
    std::vector<eng::LabelTTF*> m_lines; // descendants
    eng::LabelTTF* m_total = nullptr;    // descendant
    KvButton* m_ok = nullptr;            // descendant
};

} // namespace Korvane
