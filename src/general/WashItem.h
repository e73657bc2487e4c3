// One price row of the cultivation page: a check box, the choice's name and its price in coin
// (white) or gold (yellow), under an invisible button that reports to its list. Main thread only.
#pragma once

#include "general/washInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCheckBox;

class WashItem : public eng::Node {
public:
    static WashItem* create(const washInfo& info, int index);
    using eng::Node::init;
    bool init(const washInfo& info, int index);

    KvButton* m_button = nullptr;     // child
    KvCheckBox* m_check = nullptr;    // child, may be null without its art
    eng::LabelTTF* m_name = nullptr;  // child
    eng::LabelTTF* m_price = nullptr; // child
    int m_index = 0;
    washInfo m_info;
};

} // namespace Korvane
