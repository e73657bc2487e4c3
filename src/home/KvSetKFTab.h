// The settings window's service tab: five help rows of fixed texts from the common table.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvColorLabel;

class KvSetKFTab : public eng::Node {
public:
    static constexpr int kRows = 5;

    // Autoreleased; null when init fails.
    static KvSetKFTab* create(const eng::Size& size);
    using eng::Node::init;
    bool init(const eng::Size& size);

    const std::vector<KvColorLabel*>& getLabels() const { return m_labels; }

private:
    KvSetKFTab() = default;

    std::vector<KvColorLabel*> m_labels;
};

} // namespace Korvane
