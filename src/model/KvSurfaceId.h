// The base of every object placed on the home city map: its kind, its cell, its footprint diamond
// and its drawing order. Coordinates are map points; the bottom corner is the anchor.
#pragma once

#include "engine/Geometry.h"

namespace Korvane {

struct KvBuildRes;

class KvSurfaceId {
public:
    enum Corner { Bottom = 0, Left = 1, Top = 2, Right = 3 };

    virtual ~KvSurfaceId() = default;
    // Zeroes the record.
    virtual void init();
    // Places the object with its anchor at p; the base keeps the point only.
    virtual void setPt(const eng::Point& p);

    eng::Point anchor() const { return corners[Bottom]; }

    // Not owned: a description of the home city model.
    KvBuildRes* res = nullptr;
    // Template id.
    int id = 0;
    int col = 0;
    int row = 0;
    eng::Point corners[4];
    // size + row + 137: larger rows and larger objects draw in front.
    int zOrder = 0;
    // Functional building: 1 beside a connected road. Road tile: the server's connected flag.
    int joined = 0;
};

} // namespace Korvane
