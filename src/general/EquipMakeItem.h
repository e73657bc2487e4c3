// One worn piece on the equipment page: a frame button and the piece's picture. A slot whose piece the
// equipment model does not know keeps an empty frame that opens nothing. The piece is the equipment
// list's; the picture file is cached under the item and released with it. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class Equip;
class KvButton;

class EquipMakeItem : public eng::Node {
public:
    static EquipMakeItem* create();

    EquipMakeItem() = default;
    ~EquipMakeItem() override;
    bool init() override;
    void setRes(Equip* piece);

    Equip* getPiece() const { return m_piece; }
    KvButton* getButton() const { return m_button; }

private:
    Equip* m_piece = nullptr;     // the equipment list's
    KvButton* m_button = nullptr; // child
};

} // namespace Korvane
