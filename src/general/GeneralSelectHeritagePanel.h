// The heritage window's picker: the base picker with the candidates that the heritage rules allow
// on one side. A giver has given nothing yet and is at least as high as the receiver; a receiver has
// inherited nothing yet and is at most as high as the giver; excluded ids never show. Main thread only.
#pragma once

#include "general/GeneralSelectPanel.h"

#include <vector>

namespace Korvane {

class GeneralSelectHeritagePanel : public GeneralSelectPanel {
public:
    enum Side { Giver = 0, Receiver = 1 };

    GeneralSelectHeritagePanel() = default;
    using GeneralSelectPanel::init;
    bool init(int side, int sourceId, const std::vector<int>& excluded);
    std::vector<GeneralModel*> getSourceByType() override;

    int m_side = Giver;
    // The general id of the other side, 0 for none.
    int m_sourceId = 0;
    std::vector<int> m_excluded;
};

} // namespace Korvane
