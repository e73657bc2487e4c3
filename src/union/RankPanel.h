// The rankings window, opened by the main menu in the running scene. A full-window panel whose
// back button in the top-right corner closes it. Owned by its parent; main thread only.
#pragma once

#include "ui/KvDialogPanel.h"

namespace eng {
class Node;
}

namespace Korvane {

class RankPanel : public KvDialogPanel {
public:
    RankPanel();
    ~RankPanel() override;

    // False when the base fails.
    bool init() override;

    eng::Node* getContent() const { return m_content; }

private:
    eng::Node* m_content = nullptr; // child
};

} // namespace Korvane
