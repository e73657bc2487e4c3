// One choice of the rank chooser: a check box with its title under a transparent button.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvCheckBox;

class SetOfficerItem : public eng::Node {
public:
    static SetOfficerItem* create(const char* title);
    bool init() override;
    virtual void setRes(const char* title);

    KvCheckBox* getCheckBox() const { return m_box; }
    KvButton* getButton() const { return m_button; }

private:
    KvCheckBox* m_box = nullptr;  // child
    KvButton* m_button = nullptr; // child
};

} // namespace Korvane
