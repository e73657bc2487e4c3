// The forging window's frame and page choice.
#include "item/EquipPanel.h"

namespace Korvane {

bool EquipPanel::init(int page) {
    m_page = page >= Enhance && page <= Reroll ? page : Enhance;
    return KvPanelV2::init(nullptr, eng::Size(440, 280));
}

} // namespace Korvane
