// A general's head picture with its level, as a button; used by the training page. Caches the picture
// under its own owner key and lets go of it when destroyed. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class KvButton;
class KvSprite;

class GeneralImgItem : public eng::Node {
public:
    static GeneralImgItem* create();
    ~GeneralImgItem() override;
    bool init() override;
    void setRes(GeneralModel* general);
    void resetLV(int level);

    KvButton* m_button = nullptr;      // child
    eng::LabelTTF* m_level = nullptr;  // child
    GeneralModel* m_general = nullptr; // not owned
    KvSprite* m_picture = nullptr;     // child
};

} // namespace Korvane
