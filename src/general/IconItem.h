// One talent of a talent strip: a small frame button with the talent's picture. Main thread only.
#pragma once

#include "model/TalentInfo.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;

class IconItem : public eng::Node {
public:
    static IconItem* create();
    bool init() override;
    void setRes(const TalentInfo& talent);
    // Moves the shared selection frame onto this item and shows it.
    void setSel(eng::Node* frame);

    const TalentInfo& getTalent() const { return m_talent; }
    KvButton* getButton() const { return m_button; }

private:
    KvButton* m_button = nullptr;   // child
    eng::Node* m_picture = nullptr; // child, may be null
    TalentInfo m_talent;
};

} // namespace Korvane
