// Page 5 of the generals window, the chosen general's souls. Only the page contract for now: the window
// builds it and hands it the chosen general; its content comes with the soul page. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class GeneralModel;

class GeneralSoulNode : public eng::Node {
public:
    GeneralSoulNode() = default;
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
