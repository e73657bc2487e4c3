// The union mark editor.
#include "union/CreateSimpleNamePanel.h"

#include "ui/KvTextField.h"
#include "union/UnionUi.h"

namespace Korvane {

// Builds the shared input dialog with a limit of one character in place of eight and puts its own
// caption at height 88.
bool CreateSimpleNamePanel::init() {
    if (!build(UnionUi::text("union_86"), 136, 100, 60, 1)) return false;
    caption("union_82", 88, UnionUi::kCaption);
    return true;
}

void CreateSimpleNamePanel::onKeyReturn(KvTextField* field) {
    if (field) field->setFocus(false);
}

} // namespace Korvane
