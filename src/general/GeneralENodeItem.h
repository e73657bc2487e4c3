// The general's full figure with its profession icon and level, used by the equipment and soul pages. Caches
// the figure under its own owner key and lets go of it when destroyed. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class KvButton;
class KvSprite;

class GeneralENodeItem : public eng::Node {
public:
    static GeneralENodeItem* create();
    ~GeneralENodeItem() override;
    bool init() override;
    void setRes(GeneralModel* general);

    KvButton* m_button = nullptr;     // child, may be null
    KvSprite* m_portrait = nullptr;   // child, may be null
    KvSprite* m_profession = nullptr; // child, may be null
    eng::LabelTTF* m_level = nullptr; // child
};

} // namespace Korvane
