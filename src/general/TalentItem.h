// One talent icon of a talent row, as a button. Keeps a copy of its talent. Main thread only.
#pragma once

#include "model/TalentInfo.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvSprite;

class TalentItem : public eng::Node {
public:
    static TalentItem* create();
    bool init() override;
    void setRes(const TalentInfo& talent);
    // Moves the shared selection frame into this item and shows it.
    void setSel(eng::Node* frame);

    KvButton* m_button = nullptr; // child
    KvSprite* m_icon = nullptr;   // child
    TalentInfo m_talent;
};

} // namespace Korvane
