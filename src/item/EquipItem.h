// One cell of the forging window's equipment strip: a 45 x 45 button, the piece's picture and its
// "+level" in the colour of its quality. The piece is the equipment model's; the cell is its strip's.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class Equip;
class KvButton;

class EquipItem : public eng::Node {
public:
    static EquipItem* create();
    bool init() override;
    // Null leaves the cell empty.
    void setRes(Equip* piece);
    // Moves the strip's selection frame into this cell and shows it.
    void setSel(eng::Node* frame);

    KvButton* getButton() const { return m_button; }
    Equip* getPiece() const { return m_piece; }
    int getPieceId() const { return m_pieceId; }
    eng::Node* getPicture() const { return m_picture; }
    eng::Node* getLevel() const { return m_level; }

    int m_index = 0;

private:
    KvButton* m_button = nullptr;   // child
    eng::Node* m_picture = nullptr; // child, or null
    eng::Node* m_level = nullptr;   // child, or null
    Equip* m_piece = nullptr;       // the equipment model's, valid until its next update
    int m_pieceId = 0;
};

} // namespace Korvane
