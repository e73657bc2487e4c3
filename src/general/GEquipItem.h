// One bag piece in the equipment page's grid: a frame button and the piece's picture. The bag slot is
// the bag model's and is not owned. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
struct PackGrid;

class GEquipItem : public eng::Node {
public:
    static GEquipItem* create();

    GEquipItem() = default;
    bool init() override;
    void setRes(PackGrid* slot);

    PackGrid* getGrid() const { return m_grid; }
    KvButton* getButton() const { return m_button; }

private:
    PackGrid* m_grid = nullptr;   // the bag model's
    KvButton* m_button = nullptr; // child
};

} // namespace Korvane
