// The soldier model: the player's soldier types, the science level of the three soldier tiers and
// the soldier souls; also the run's cache of figure records for soldiers, generals and NPCs and the
// battle display data of "show_fight.xml". A singleton owning every record it hands out (figures and
// show data live for the whole run); main thread only.
#pragma once

#include "frame/KvDBRowCache.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvFigureRes.h"
#include "model/KvShowInfo.h"
#include "model/KvSoulInfo.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelListDelegate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvDBReader;

class SoldierModelList : public KvHttpPost1Delegate {
public:
    static SoldierModelList* instance();

    bool isLoaded() const { return m_loaded; }
    // The player's soldier types from the sheet, once.
    void loadSoldierDB();
    // The cached figure of kind 0 or 1 (2 or 3 for NPCs), read on first use; null for id 0 or no row
    // (an id without a row is remembered and not asked again).
    KvFigureRes* getRes(int id, int kind);
    KvFigureRes* getNPCRes(int id, int kind);
    KvFigureRes* addRes(int id, int kind);
    KvFigureRes* addNPCRes(int id, int kind);
    // The player's soldier whose figure id is sId, or null.
    SoldierModel* getSoldierModel(int sId) const;
    // A soldier of that type owned by the caller, or null without such a soldier.
    SoldierModel* getSoldierNewModel(int id);
    void getSoldierlist(int quality, std::vector<SoldierModel*>& out) const;
    // Appends the soldiers of that type and sorts the whole list by need_prestige, lowest first.
    void getSdlistByType(int type, std::vector<SoldierModel*>& out) const;
    const std::vector<std::unique_ptr<SoldierModel>>& soldiers() const { return m_soldiers; }
    int getScienceLv(int soldierType) const;
    // A training the server confirmed: its reply does not carry the new level.
    void raiseScienceLv(int soldierType);

    // Appends the figures of "show_fight.xml".
    void loadShowXml();
    // Appends the figures of one show file; false when it cannot be read or has no root.
    static bool readShowFile(const std::string& path, std::vector<std::unique_ptr<KvShowInfo>>& out);
    // The first show info whose name or second name is name; null for an empty name.
    KvShowInfo* getShowInfo(const std::string& name) const;
    std::size_t showInfoCount() const { return m_showInfos.size(); }

    // The souls from the sheet, when not read yet.
    void loadSoul();
    KvSoulInfo* getSoul(int soldierType, int index) const;
    KvSoulInfo* getSoul(int id) const;
    KvSoulInfo getSoulInfo(int id) const;
    std::size_t soulCount() const { return m_souls.size(); }
    // The quality steps of the soul (up_id) in sheet order, from `soldier_soul_prop` read whole on
    // first use and kept for the run; empty for a soul without steps, null while the database
    // cannot be read.
    const std::vector<KvSoulInfo::Step>* soulSteps(int soulId);

    // Posts command 110 when not loaded; a loaded model calls the listener at once.
    void getSevData(SoldierModelListDelegate* delegate);
    void sendGetSevData();
    // Tells the delegate when a load already under way ends, without asking again.
    void listenForData(SoldierModelListDelegate* delegate) { keep(kScienceCommand, delegate); }
    void doAddSoldier(SoldierModelListDelegate* delegate, int sId);
    void upLvScience(SoldierModelListDelegate* delegate, int sId);
    void getSoldierSoul(SoldierModelListDelegate* delegate);
    void onHttpPostBack(PostInfo* info) override;
    // Nothing owned, science 0, no souls, not loaded; the listener, figures and show data stay.
    void clearData();

    // Forgets every request's registration of that listener; the tabs call it when they close.
    void destroy(SoldierModelListDelegate* delegate);
    // The listener the pending request of that command answers, or null.
    SoldierModelListDelegate* listenerFor(int cmdId) const;

    // The latest asker. Each request keeps its own asker, so a reply reaches the screen that sent it
    // though another one asked for something else meanwhile.
    SoldierModelListDelegate* listener = nullptr;

private:
    // Fills what a figure kind reads beyond name and size, from the row and its pic parts.
    using FigureFill = std::function<void(KvDBReader&, const std::vector<std::string>&, KvFigureRes&)>;

    SoldierModelList();
    // The figure of that id from the bound query, or null when the row names nothing.
    static std::unique_ptr<KvFigureRes> readFigure(const char* sql, int id, int kind, const FigureFill& fill,
                                                   bool& available);
    void onSoldierInfo(eng::Dictionary* reply);
    void onScience(eng::Dictionary* reply);
    void onSouls(eng::Dictionary* reply);
    static constexpr int kScienceCommand = commandId(KvCommand::SoldierGetSoldierScience);
    void keep(int cmdId, SoldierModelListDelegate* delegate);

    std::map<int, SoldierModelListDelegate*> m_pending;

    std::vector<std::unique_ptr<KvShowInfo>> m_showInfos;
    std::vector<std::unique_ptr<SoldierModel>> m_soldiers;
    std::vector<std::unique_ptr<KvSoulInfo>> m_souls;
    // Figures by (kind, id), the ids without a row included.
    KvDBRowCache<std::pair<int, int>, KvFigureRes> m_figureRows;
    std::map<int, std::vector<KvSoulInfo::Step>> m_soulSteps;
    bool m_soulStepsRead = false;
    bool m_loaded = false;
    std::uint8_t m_scienceLv[3] = {0, 0, 0};
};

} // namespace Korvane
