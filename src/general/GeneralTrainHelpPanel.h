// The training page's help window: the "train_help" text in a box. Closes with its own button.
// Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralTrainHelpPanel : public KvPanelV2 {
public:
    GeneralTrainHelpPanel() = default;
    using KvPanelV2::init;
    bool init() override;

    eng::LabelTTF* getText() const { return m_text; }

private:
    eng::LabelTTF* m_text = nullptr; // descendant
};

} // namespace Korvane
