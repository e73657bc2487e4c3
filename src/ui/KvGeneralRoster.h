// The generals folder's roster and generals window as the forging window reaches them: a roster node
// that tells who was chosen (the general and his roster row), and the generals window opened on a page
// and row. The generals folder fills both from its seams file; nothing filled builds no roster and
// opens nothing. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

#include <functional>

namespace eng {
class Node;
}

namespace Korvane {

class GeneralModel;

class KvGeneralRoster {
public:
    // A built roster (autoreleased, not added yet) without the recruitable candidates. show rebuilds
    // its rows from the generals model; choose picks a row, clamped, and tells chosen again.
    struct Roster {
        eng::Node* node = nullptr;
        std::function<void()> show;
        std::function<void(int row)> choose;
    };
    using Chosen = std::function<void(GeneralModel* general, int row)>;
    using Rosters = KvSeamRegistry<int, Roster(Chosen chosen)>;
    // Opens the generals window on that page with that roster row, shown in the running scene.
    using Windows = KvSeamRegistry<int, void(int page, int row)>;
    static constexpr int kRoster = 0;

    static Rosters& rosters();
    static Windows& windows();
};

} // namespace Korvane
