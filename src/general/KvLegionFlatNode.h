// One row of the barracks' legion list: the legion's emblem, its general's portrait with profession and
// level, and the add/change and remove buttons (the owner sets their delegate). Points at its legion,
// which the legion model owns; caches the portrait under its own owner key. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CropModel;
class KvButton;
class KvSprite;

class KvLegionFlatNode : public eng::Node {
public:
    static KvLegionFlatNode* create(int index);
    ~KvLegionFlatNode() override;
    using eng::Node::init;
    bool init(int index);
    void setRes(CropModel* legion);
    // Redraws the general part from the legion.
    void setGeneralRes();
    // Moves the shared selection image into this row and shows it.
    void setSel(eng::Node* selection);

    CropModel* getLegion() const { return m_legion; }
    KvButton* getPortraitButton() const { return m_portraitButton; }
    KvButton* getRemoveButton() const { return m_removeButton; }
    KvButton* getAddButton() const { return m_addButton; }
    eng::LabelTTF* getLevelLabel() const { return m_level; }
    eng::Node* getPortrait() const { return m_portrait; }
    KvSprite* getProfession() const { return m_profession; }

private:
    CropModel* m_legion = nullptr;        // not owned
    KvButton* m_portraitButton = nullptr; // child
    eng::Node* m_portrait = nullptr;      // child, may be null
    KvSprite* m_profession = nullptr;     // child, may be null
    eng::LabelTTF* m_level = nullptr;     // child
    KvButton* m_removeButton = nullptr;   // child
    KvButton* m_addButton = nullptr;      // child
    KvSprite* m_emblem = nullptr;         // child, may be null
};

} // namespace Korvane
