// One row of the re-roll tab's attribute list: a check box and "name+value" ("%" for a percentage
// attribute) in the colour of the value's share of the attribute's maximum. Main thread only.
#pragma once

#include "model/AddAttrInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCheckBox;

class BaptizeAttributeItem : public eng::Node {
public:
    static BaptizeAttributeItem* create();
    bool init() override;
    virtual void setRes(const AddAttrInfo& row);

    const AddAttrInfo& getInfo() const { return m_info; }
    KvButton* getButton() const { return m_button; }
    KvCheckBox* getCheck() const { return m_check; }
    eng::LabelTTF* getText() const { return m_text; }

    int m_index = 0;

protected:
    // "+value" with "%" for a percentage attribute.
    static std::string valueText(const AddAttrInfo& row);

    AddAttrInfo m_info;
    KvButton* m_button = nullptr;    // child
    KvCheckBox* m_check = nullptr;   // child, or null
    eng::LabelTTF* m_text = nullptr; // child, or null
};

} // namespace Korvane
