// One soldier type of the player: its figure record (from the soldier model's cache, not owned) and
// whether the server lists it as owned.
#pragma once

namespace Korvane {

class KvFigureRes;

struct SoldierModel {
    KvFigureRes* res = nullptr;
    bool owned = false;
};

} // namespace Korvane
