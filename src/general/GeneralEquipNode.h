// Page 1 of the generals window, the chosen general's equipment. Only the page contract for now: the window
// builds it and hands it the chosen general; its content comes with the equipment page. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class GeneralModel;

class GeneralEquipNode : public eng::Node {
public:
    GeneralEquipNode() = default;
    bool init() override { return eng::Node::init(); }
    void setRes(GeneralModel* general, bool refresh) {
        m_general = general;
        (void)refresh;
    }

    GeneralModel* getGeneral() const { return m_general; }

private:
    GeneralModel* m_general = nullptr; // not owned
};

} // namespace Korvane
