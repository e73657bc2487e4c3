// The tip of one owned equipment piece: its picture, its kind and its base attribute, with one button,
// take-off for a piece a general wears, put-on for one in the bag. The opener becomes that button's
// delegate and sends the command itself; the tip has no request of its own. The piece is the
// equipment list's. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <string>

namespace Korvane {

class Equip;
class KvButton;

class EquipTipPanel : public KvPanelV2 {
public:
    EquipTipPanel() = default;

    using KvPanelV2::init;
    // False without a piece.
    bool init(Equip* piece);

    // The kind of an equipment sub-type's group ("" for a type without one).
    static std::string kindName(int type);

    Equip* getPiece() const { return m_piece; }
    KvButton* getPutOnButton() const { return m_putOn; }
    KvButton* getTakeOffButton() const { return m_takeOff; }

private:
    void renderBaseAttr();

    KvButton* m_putOn = nullptr;   // a descendant, or null
    KvButton* m_takeOff = nullptr; // a descendant, or null
    Equip* m_piece = nullptr;      // the equipment list's
};

} // namespace Korvane
