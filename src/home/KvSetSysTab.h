// The settings window's system tab: six rows, each a switch of the local settings with its check
// box. A checked box means the switch is on; the settings store the inverse. The boxes report to
// the delegate given to init, not retained. Main thread only.
#pragma once

#include "model/SetFile.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvCheckBox;
class KvCheckBoxDelegate;

class KvSetSysTab : public eng::Node {
public:
    static constexpr int kRows = 6;

    // Autoreleased; null when init fails.
    static KvSetSysTab* create(const eng::Size& size, KvCheckBoxDelegate* delegate);
    using eng::Node::init;
    bool init(const eng::Size& size, KvCheckBoxDelegate* delegate);

    // The settings member row i switches off when its box is checked: music, sound effects,
    // purchase confirmation, push, chat, tell; null outside the rows.
    static bool SetFile::*switchOf(int row);

    // In row order; children of their rows.
    const std::vector<KvCheckBox*>& getBoxes() const { return m_boxes; }

private:
    KvSetSysTab() = default;

    std::vector<KvCheckBox*> m_boxes;
};

} // namespace Korvane
