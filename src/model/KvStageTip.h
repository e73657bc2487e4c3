// The pop-up that describes a battle stage before the fight: two pages swiped sideways under the
// stage's name, the description with the enemy war score and the rewards, and the enemy formation.
// Campaign and invasion stages use it as it is; the campaign map's tip and the other features' tips
// derive from it. It also names reward entries for every screen that lists rewards (events and gift
// packs too). Pictures it caches are released with it. Main thread only.
#pragma once

#include "model/StageAward.h"
#include "ui/KvScrollLayerDelegate.h"
#include "ui/KvTip.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvShadowLabel;
class KvSprite;
class KvStageCorpShow;
class KvStageDescShow;
class KvXScrollLayer;
struct InvadeModel;
struct StageModel;
struct YangSanModel;

class KvStageTip : public KvTip, public KvScrollLayerDelegate {
public:
    static constexpr float kWidth = 265;
    static constexpr float kHeight = 255;

    // Autoreleased; null when init fails.
    static KvStageTip* create();
    ~KvStageTip() override;

    // Appends the entry of a reward_list row when its text has type, id, a spare number and the
    // count and the entry can be named; returns whether one was appended.
    static bool pushAward(std::vector<StageAward>& list, int rewardId);
    // Fills the line's name and picture by its type and id; false when no name was found (an
    // unknown type, an id of 0 or one the database lacks). The line is left as it was then.
    static bool getAward(StageAward& award);
    // A gain that names itself (type 13): the experience or skill points of an invasion or team
    // stage, titled by the common_CN key.
    static StageAward gainAward(const char* nameKey, const char* pic, int num, int id = 0);

    using KvTip::init;
    bool init() override;
    // Back to the first page, the stage's name as title, both pages filled for it.
    virtual void setDatas(StageModel* stage);
    // The invasion's next stage.
    virtual void setDatas(InvadeModel* invade);
    // A team-campaign stage.
    virtual void setDatas(YangSanModel* stage);
    void onScrollPageChanged(int page) override;

    KvStageDescShow* getDescShow() const { return m_descShow; }
    KvStageCorpShow* getCorpShow() const { return m_corpShow; }
    KvXScrollLayer* getPager() const { return m_pager; }
    KvShadowLabel* getTitleLabel() const { return m_title; }
    KvSprite* getDot(int i) const { return m_dots[i]; }

protected:
    KvStageTip() = default;
    void setTitle(const std::string& title);

private:
    KvShadowLabel* m_title = nullptr;         // child
    KvXScrollLayer* m_pager = nullptr;        // child of the clip
    KvSprite* m_dots[2] = {nullptr, nullptr}; // children
    KvStageDescShow* m_descShow = nullptr;    // child of the pager
    KvStageCorpShow* m_corpShow = nullptr;    // child of the pager
};

} // namespace Korvane
