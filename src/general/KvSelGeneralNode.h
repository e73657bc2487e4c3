// One portrait cell of the legion's general picker (also a plain portrait cell elsewhere): a box button
// with the portrait, the profession icon and the level, or an empty placeholder. Caches the portrait
// under its own owner key. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class KvButton;
class KvSprite;

class KvSelGeneralNode : public eng::Node {
public:
    static KvSelGeneralNode* create();
    ~KvSelGeneralNode() override;
    bool init() override;
    void setRes(GeneralModel* general);
    // Moves the shared selection frame onto this cell and shows it.
    void setSel(eng::Node* frame);

    KvButton* m_button = nullptr;      // child
    eng::Node* m_portrait = nullptr;   // child, may be null
    KvSprite* m_profession = nullptr;  // child, may be null
    eng::LabelTTF* m_level = nullptr;  // child
    GeneralModel* m_general = nullptr; // not owned, may be null
};

} // namespace Korvane
