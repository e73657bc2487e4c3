// One object placed on the home city map: a landform tile, a road tile, a decoration or a building,
// with its server state, its timers and the geometry of moving it on the grid. Owned by the home
// city model once added; main thread only.
#pragma once

#include "model/KvBuildAttriRes.h"
#include "model/KvSurfaceId.h"

#include <cstdint>

namespace eng {
class Array;
}

namespace Korvane {

class KvBuildId : public KvSurfaceId {
public:
    enum State {
        Idle = 0,
        Building = 1,
        Producing = 2,
        OutputReady = 3,
        PastHalf = 4,
        Full = 5,
        Upgrading = 6
    };

    // The template id of the main building, whose level is the player's level.
    static constexpr int kMainBuilding = 112001;

    void init() override;
    // Computes the footprint diamond from the anchor (its bottom corner).
    void setPt(const eng::Point& p) override;

    // Footprint edge in tiles (1 before a description is set).
    int size() const;
    eng::Point getCenterPt() const;
    void setTouchPt();
    // The snapped point of p for this building, or the zero point when p is within a half tile
    // horizontally and a half row vertically of the anchor.
    eng::Point getGZPoint(const eng::Point& p) const;
    // Snaps the anchor into target and its cell; true when that cell differs from the current one.
    bool moveTarge();
    void moveOverAndJust();
    // The footprint test corners at the snapped anchor, inset so that shared edges do not overlap.
    void getJustPt(eng::Point out[4]) const;

    // One record of the server's building blocks, as a JSON array text.
    void readFunc(const char* text);
    void readRoad(const char* text);
    void readShow(const char* text);
    void setProductInfo(int startTime, int endTime, const char* productText);

    void initSideRoad();
    bool roadAtBulidSide(const KvBuildId* road) const;
    // The road shape for the marked sides, keeping the road's grade.
    void setRoadId();
    bool isRoad() const;
    bool isFuncBulid() const;

    // Snaps p (the anchor of an object of edge size) to the grid; row gets the snapped row.
    static eng::Point snapToGrid(const eng::Point& p, int size, int* row);

    uint32_t serverId = 0;
    eng::Point spare[4];
    eng::Point touchRect[4];
    eng::Point grabOffset;
    eng::Point target;
    int targetCol = 0;
    int targetRow = 0;
    // Sides: 0 (c, row - 1), 1 (d, row - 1), 2 (d, row + 1), 3 (c, row + 1), where c and d are the
    // diagonal neighbour columns of the row's parity.
    uint8_t roadSides[4] = {0, 0, 0, 0};
    // (column, row) of each side.
    eng::Point sideCells[4];
    uint8_t roadCount = 0;
    uint8_t dragging = 0;
    uint8_t dropRefused = 0;
    uint16_t level = 0;
    int timerLength = 0;
    int localEnd = 0;
    int produced = 0;
    int8_t state = Idle;
    uint8_t timeUp = 0;
    int32_t plannedAmount = 0;
    int start = 0;
    int end = 0;
    // Not owned: the kind's record at this level.
    KvBuildAttriRes* levelRecord = nullptr;
    KvBuildAttriRes product;

private:
    // Server id always; column, row and kind (the first four values) only when not negative.
    void readPlace(const eng::Array* record);
};

} // namespace Korvane
