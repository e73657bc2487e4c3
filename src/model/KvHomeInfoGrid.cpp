// The home city model's questions about the city: placement, road joining and random roads, the
// catalogue's lists, and what the houses and producers of the city add up to.
#include "model/KvHomeInfo.h"

#include "frame/KvNodeHelper.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Korvane {

namespace {

// Landform tiles carry a kind type of their own (a rock may be of type 3): only buildings count.
bool isBuildingObject(const KvBuildId& object) {
    return object.res && object.id > kLandformMaxId && !object.isRoad();
}

} // namespace

// The point holds a column and a row, not a position in points; fractions are cut off, so (4.7,
// 9.2) asks for column 4, row 9. Null means no road lies there.
KvBuildId* KvHomeInfo::sideIsRoad(const eng::Point& cell) const {
    const int col = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    for (KvBuildId* road : m_roads) {
        if (road->col == col && road->row == row) return road;
    }
    return nullptr;
}

// Tests the building's four points against every other placed object, landform tiles included, and
// then against the map's edges. Nothing is moved or changed.
bool KvHomeInfo::canMoveTo(const KvBuildId* building) const {
    if (!building) return false;
    eng::Point test[4];
    building->getJustPt(test);
    for (const auto& object : m_objects) {
        const KvBuildId* other = object.get();
        // A building being moved may still be in the list, and its own old place must not block
        // it.
        if (other == building) continue;
        for (int i = 0; i < 4; ++i) {
            // Both directions are needed: when one footprint lies wholly inside the other, only
            // the inner one has corners within its neighbour.
            if (KvNodeHelper::pointInPoly(other->corners, 4, test[i])) return false;
            if (KvNodeHelper::pointInPoly(test, 4, other->corners[i])) return false;
        }
    }
    // Points exactly on the edge of the map still count as inside.
    for (const eng::Point& p : test) {
        if (p.x < 0 || p.y < 0 || p.x > MAP_SIZE.width || p.y > MAP_SIZE.height) return false;
    }
    return true;
}

// Gives the tab numbers that getcatelist uses: types 3, 6 and 9 belong to tabs 1, 2 and 3. Null
// and other types fall to 0.
int KvHomeInfo::getBuildCateType(const KvBuildRes* res) const {
    if (!res) return 0;
    switch (res->type) {
    case 3:
        return 1;
    case 6:
        return 2;
    case 9:
        return 3;
    default:
        return 0;
    }
}

// With a null res the object comes back without a description and with its default id. One that is
// never added can be freed through removeBuild.
KvBuildId* KvHomeInfo::getNewBuild(KvBuildRes* res) const {
    auto* object = new KvBuildId();
    if (res) {
        object->id = res->id;
        object->res = res;
    }
    return object;
}

// Takes the `build_list` id, without the offset of 100000 that template ids carry.
const KvBuildCartoon* KvHomeInfo::getCartoon(int buildListId) const {
    for (const KvBuildCartoon& cartoon : m_cartoons) {
        if (cartoon.id == buildListId) return &cartoon;
    }
    return nullptr;
}

// A building is joined when at least one road at its side is itself joined, so the roads' flags
// must be up to date before this is called.
void KvHomeInfo::setBuildJoin(KvBuildId* building) const {
    if (!building) return;
    // Cleared first, so a building that has lost its last joined road does not stay marked.
    building->joined = 0;
    for (KvBuildId* road : m_roads) {
        if (road->joined && building->roadAtBulidSide(road)) {
            building->joined = 1;
            return;
        }
    }
}

void KvHomeInfo::setAllBuildJoin() {
    for (auto& object : m_objects) {
        if (object->isFuncBulid()) setBuildJoin(object.get());
    }
}

bool KvHomeInfo::have8House() const {
    for (const auto& object : m_objects) {
        if (isBuildingObject(*object) && object->res->type == 1 && object->level >= 8) return true;
    }
    return false;
}

bool KvHomeInfo::haveProduct() const {
    for (const auto& object : m_objects) {
        if (isBuildingObject(*object) && object->res->isProductAndProcess()) return true;
    }
    return false;
}

// Frees the building whether or not it was ever placed, so the caller's pointer is dead
// afterwards. The plain pointers in the road list and the queue are dropped before the object
// goes.
void KvHomeInfo::removeBuild(KvBuildId* building) {
    if (!building) return;
    m_roads.erase(std::remove(m_roads.begin(), m_roads.end(), building), m_roads.end());
    // A queue entry must not keep pointing at a building that is gone.
    for (auto& entry : m_queue) {
        if (entry->build == building) entry->build = nullptr;
    }
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [building](const std::unique_ptr<KvBuildId>& o) { return o.get() == building; });
    if (it != m_objects.end()) {
        m_objects.erase(it);
    } else {
        // Not in the city's list, so still the caller's own object from getNewBuild, and nothing
        // else would free it.
        delete building;
    }
}

void KvHomeInfo::addNewBuild(KvBuildId* building) {
    if (!building) return;
    append(building);
}

// Picks evenly enough among the roads with a roadCount above 0; null when there are none. lrand48
// is never negative, so the remainder is a valid index.
KvBuildId* KvHomeInfo::getRandRoad() const {
    std::vector<KvBuildId*> joinedRoads;
    for (KvBuildId* road : m_roads) {
        if (road->roadCount > 0) joinedRoads.push_back(road);
    }
    if (joinedRoads.empty()) return nullptr;
    return joinedRoads[static_cast<std::size_t>(lrand48()) % joinedRoads.size()];
}

// Matches the level exactly, not "up to", and takes the offset off: template id 100012 is appended
// as 12.
void KvHomeInfo::getcatelist(int level, std::vector<int>& ids) const {
    for (const KvBuildRes* res : m_catalogue) {
        if (res->need_lv == level) ids.push_back(res->id - kBuildingIdOffset);
    }
}

// The flag matters for tab 0 alone, where it takes in type 88 instead of type 12. An unknown tab
// adds nothing.
void KvHomeInfo::getcatelist(int tab, std::vector<KvBuildRes*>& list, bool flag) const {
    for (KvBuildRes* res : m_catalogue) {
        const int t = res->type;
        bool in = false;
        switch (tab) {
        case 0:
            in = t == 1 || t == 11 || (flag ? t == 88 : t == 12);
            break;
        case 1:
            in = t == 3;
            break;
        case 2:
            in = t == 6;
            break;
        case 3:
            in = t == 9;
            break;
        default:
            break;
        }
        if (in) list.push_back(res);
    }
    // Sorts the whole list, including entries the caller had in it before. Kinds of equal need_lv
    // come in no fixed order.
    std::sort(list.begin(), list.end(), sortByNeedLv);
}

// Must stay a strict "less than": std::sort requires that equal elements compare false both ways.
bool KvHomeInfo::sortByNeedLv(const KvBuildRes* a, const KvBuildRes* b) {
    return a->need_lv < b->need_lv;
}

int KvHomeInfo::getNeedMaxResource(int resourceId) {
    // Many houses of large amounts stop at the int range instead of wrapping.
    long long total = 0;
    for (const auto& object : m_objects) {
        if (!isBuildingObject(*object) || object->res->type != 1) continue;
        const KvBuildHouseRes* row = getBuildHouseRes(object->level);
        // A house level without a row adds nothing to the sum.
        if (!row) continue;
        for (const Build_Need_Res& need : row->need) {
            if (need.id == resourceId) {
                // Clamped after each addition: 2,147,483,000 plus 1,000 stops at 2,147,483,647.
                // The sum is formed in 64 bits, so it cannot overflow before it is clamped.
                total = std::min<long long>(std::max<long long>(total + need.amount, INT_MIN), INT_MAX);
                // Only the first entry for the resource counts in each house row.
                break;
            }
        }
    }
    return static_cast<int>(total);
}

} // namespace Korvane
