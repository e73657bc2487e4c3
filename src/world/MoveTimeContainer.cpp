// The march's timing box.
#include "world/MoveTimeContainer.h"

#include "ui/KvButton.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Makes a timing box around one picture button: create runs init, which passes the new button to
// initWithButton and returns that call's result.
MoveTimeContainer* MoveTimeContainer::create() {
    auto* box = new MoveTimeContainer();
    return eng::finishCreate(box, box->init());
}

bool MoveTimeContainer::init() {
    return initWithButton(
        KvButton::buttonWithImages("vipbtn_up.png", "vipbtn_down.png", "vipbtn_down.png", "com_click.wav"));
}

} // namespace Korvane
