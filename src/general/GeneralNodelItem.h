// The general's card on the info page: a box button with the portrait, the profession icon and the level.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class KvButton;
class KvSprite;

class GeneralNodelItem : public eng::Node {
public:
    static GeneralNodelItem* create();
    bool init() override;
    void setRes(GeneralModel* general);

    KvButton* m_button = nullptr;     // child, may be null
    KvSprite* m_portrait = nullptr;   // child, may be null
    KvSprite* m_profession = nullptr; // child, may be null
    eng::LabelTTF* m_level = nullptr; // child
};

} // namespace Korvane
