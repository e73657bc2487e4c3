/*
 * Creates claim states that are already autoreleased; a keeper must retain them.
 */
#include "model/GiftGetState.h"

namespace Korvane {

GiftGetState* GiftGetState::create() {
    auto* state = new GiftGetState();
    state->autorelease();
    return state;
}

} // namespace Korvane
