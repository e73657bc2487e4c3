// One talent icon of a talent row, as a small frame button with the talent's picture. Keeps a copy
// of its talent. The info page's row and the troops detail's strip (IconItem) use it alike. Main
// thread only.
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

    const TalentInfo& getTalent() const { return m_talent; }
    KvButton* getButton() const { return m_button; }

    KvButton* m_button = nullptr; // child
    KvSprite* m_icon = nullptr;   // child, may be null
    TalentInfo m_talent;
};

} // namespace Korvane
