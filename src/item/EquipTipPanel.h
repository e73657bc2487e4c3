// The tip of one owned equipment piece: its picture, its kind, its base attribute, the value of each
// star slot and its added attributes with their ranges, with one button, take-off for a piece a
// general wears, put-on for one in the bag. The opener becomes that button's
// delegate and sends the command itself; the tip has no request of its own. The piece is the
// equipment list's. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include "model/UpStarInfo.h"

#include <string>
#include <vector>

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
    // The star lookups of the star-upgrade tab.
    static int getEquipUpStarMax(int type, int quality);
    static UpStarInfo getUpStartCurLvInfo(int quality, int lv, const std::vector<UpStarInfo>& rows);
    // The entry of the quality colours for an added value: its share of the largest maximum of the
    // attribute, exactly 100 entry 5, from 75 entry 4, 50 entry 3, 25 entry 2, else (and for a zero
    // maximum) entry 1.
    static int valueColorIndex(int value, int attribute);

    Equip* getPiece() const { return m_piece; }
    KvButton* getPutOnButton() const { return m_putOn; }
    KvButton* getTakeOffButton() const { return m_takeOff; }

    // The texts of the star and added-attribute lines, in order.
    const std::vector<std::string>& getStarLines() const { return m_starLines; }
    const std::vector<std::string>& getAddLines() const { return m_addLines; }
    int getRunningY() const { return m_y; }

private:
    void renderBaseAttr();
    void renderUpStarArr();
    void renderAddAttr();

    KvButton* m_putOn = nullptr;   // a descendant, or null
    KvButton* m_takeOff = nullptr; // a descendant, or null
    Equip* m_piece = nullptr;      // the equipment list's
    // The running y of the text column: an int, as many lines would wrap a byte.
    int m_y = 0;
    std::vector<std::string> m_starLines;
    std::vector<std::string> m_addLines;
};

} // namespace Korvane
