// The home city model singleton: the landform tiles of the map file, the player's buildings, roads
// and decorations (or the default city), the build queue, and the descriptions of every kind and
// level read from the configuration database. It answers the grid questions of the city: where a
// cell lies, which footprints overlap, which shape a road shows. Owns every placed object and
// record it hands out; main thread only; created on first use and never destroyed.
#pragma once

#include <climits>

#include "engine/Geometry.h"
#include "frame/KvDBRowCache.h"
#include "model/KvBuildAttriRes.h"
#include "model/KvBuildCartoon.h"
#include "model/KvBuildHouseRes.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/KvCreateQueue.h"
#include "model/KvSurfaceRes.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvane {

// The grid: diamond tiles 35 points wide and 17.5 high, rows 8.75 points apart, odd rows shifted
// right by half a tile.
constexpr float kTileWidth = 35.0f;
constexpr float kHalfTile = 17.5f;
constexpr float kRowStep = 8.75f;
constexpr int kZOrderBase = 137;
// Template ids of buildings are their `build_list` ids plus this; below it are landform kinds.
constexpr int kBuildingIdOffset = 100000;
constexpr int kLandformMaxId = 99999;

// The template id of a `build_list` id from outside (a reply, a file); false, and nothing written, when
// it is negative or the sum would not fit an int.
inline bool buildingTemplateId(int buildListId, int& templateId) {
    if (buildListId < 0 || buildListId > INT_MAX - kBuildingIdOffset) return false;
    templateId = buildListId + kBuildingIdOffset;
    return true;
}

// Columns, rows and size in points of the loaded map; 0 before a map is loaded.
extern int MAP_WIDTH;
extern int MAP_HEIGHT;
extern eng::Size MAP_SIZE;

// The anchor point of a cell (an object of edge 1 standing there).
eng::Point nodeToPoint(int col, int row);
// Every occurrence of from replaced by to, scanning on behind each inserted copy.
std::string stringReplace(const std::string& text, const std::string& from, const std::string& to);

class KvHomeInfo {
public:
    static KvHomeInfo* getHomeInfo();

    // Reads "map.md" through the file search and places its landform tiles.
    bool load();
    // The same from bytes already read. Refuses data longer than 65,535 bytes or shorter than its
    // header announces, and places nothing then.
    bool loadMapData(const void* data, std::size_t size);
    // The default city from an initial building list ("builds.txt").
    bool loadbuild(const char* fileName);
    // The same from the list's text.
    void loadbuildText(const std::string& text);
    // The player's city from the three building blocks of a village reply.
    void readbuildJosn(const char* text);
    KvBuildId* UpFuncBuild(const char* text);
    // kind: 1 functional, 2 road, 3 decoration block.
    bool readbuildInfo(KvBuildId* building, const char* text, int kind);
    void readAllRoad(const char* text);
    void readqueueJosn(const char* text);
    KvCreateQueue* getQueue(int queueId) const;
    // kind: 1 functional building, 2 road tile, 3 decoration.
    KvBuildId* getBuildByBid(uint32_t serverId, int kind) const;
    KvBuildId* sideIsRoad(const eng::Point& cell) const;
    bool canMoveTo(const KvBuildId* building) const;
    int getBuildCateType(const KvBuildRes* res) const;
    // A new unplaced object; the caller owns it until addNewBuild.
    KvBuildId* getNewBuild(KvBuildRes* res) const;
    const KvBuildCartoon* getCartoon(int buildListId) const;
    void setBuildJoin(KvBuildId* building) const;
    void setAllBuildJoin();
    bool have8House() const;
    bool haveProduct() const;
    void removeBuild(KvBuildId* building);
    void addNewBuild(KvBuildId* building);
    KvBuildId* getRandRoad() const;
    // Appends the `build_list` ids of the catalogue kinds that open at this level.
    void getcatelist(int level, std::vector<int>& ids) const;
    // Appends the catalogue kinds of a tab, sorted by need_lv.
    void getcatelist(int tab, std::vector<KvBuildRes*>& list, bool flag) const;
    static bool sortByNeedLv(const KvBuildRes* a, const KvBuildRes* b);
    KvBuildRes* getBuildRes(int id);
    KvSurfaceRes* getSurfaceRes(int id);
    KvBuildAttriRes* getBuildAttriRes(int kind, int level);
    KvBuildHouseRes* getBuildHouseRes(int level);
    int getNeedMaxResource(int resourceId);
    void arrayRoad();
    void clearbuild();
    bool savebuild() const;

    // Inside the loaded map's grid.
    static bool isInsideMap(int col, int row);

    bool isMapLoaded() const { return m_mapLoaded; }
    const std::vector<std::unique_ptr<KvBuildId>>& getObjects() const { return m_objects; }
    const std::vector<KvBuildId*>& getRoads() const { return m_roads; }
    const std::vector<KvBuildRes*>& getCatalogue() const { return m_catalogue; }
    const std::vector<std::unique_ptr<KvCreateQueue>>& getQueueList() const { return m_queue; }
    const std::vector<KvBuildCartoon>& getCartoons() const { return m_cartoons; }

    // Reads the catalogue; the constructor does it once.
    void loadcate();
    void LoadBuildCartoon();

private:
    KvHomeInfo();
    KvHomeInfo(const KvHomeInfo&) = delete;
    KvHomeInfo& operator=(const KvHomeInfo&) = delete;

    KvBuildRes* addBuildRes(int id);
    KvBuildRes* _addBuildRes(int id);
    void loadBuild(const std::set<int>& ids);
    void loadLandform(const std::set<int>& ids);
    KvBuildRes* addDescription(std::unique_ptr<KvBuildRes> res);
    KvBuildRes* findDescription(int id) const;
    // Description, anchor, drawing order and footprint of an object at its cell.
    void place(KvBuildId* object);
    // Level record and placement of every building read from a list or the server.
    void placeBuildings();
    void append(KvBuildId* object);

    bool m_mapLoaded = false;
    std::vector<KvBuildCartoon> m_cartoons;
    std::vector<std::unique_ptr<KvBuildId>> m_objects;
    std::vector<std::unique_ptr<KvSurfaceRes>> m_surfaceRes;
    std::vector<std::unique_ptr<KvBuildRes>> m_descriptions;
    // The first description of each template id.
    std::unordered_map<int, KvBuildRes*> m_descriptionById;
    std::vector<KvBuildId*> m_roads;
    std::vector<KvBuildRes*> m_catalogue;
    // Level rows by (building kind, level), the levels without a row included.
    KvDBRowCache<std::pair<int, int>, KvBuildAttriRes> m_levelRecords;
    std::vector<std::unique_ptr<KvBuildHouseRes>> m_houseRows;
    bool m_houseRowsRead = false;
    std::vector<std::unique_ptr<KvCreateQueue>> m_queue;
};

} // namespace Korvane
