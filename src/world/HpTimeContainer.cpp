// The hit points' timing box.
#include "world/HpTimeContainer.h"

#include "ui/KvButton.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Sets up a timing box around one common button: create builds the object, and init gives that
// button to the base class's setup.
HpTimeContainer* HpTimeContainer::create() {
    auto* box = new HpTimeContainer();
    return eng::finishCreate(box, box->init());
}

bool HpTimeContainer::init() {
    return initWithButton(
        KvButton::getCommonButtonV2(WorldArt::text("world_52"), kButtonStyle, "com_click.wav"));
}

} // namespace Korvane
