// The list page of the team campaign: the stage's name, the player's team legion on the right and
// the stage's open teams on the left. Creating or joining a team needs a general in the legion; the
// answer of either brings the member page.
#pragma once

#include "battle/KvYangSanListDelegate.h"
#include "model/KvYangsanRes.h"
#include "model/YangSanModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvShadowLabel;
class KvYangSanLegion;
class KvYangSanList;
class KvYangSanTeamListDelegate;

class KvYangSanTeamList : public eng::Node,
                          public KvButtonDelegate,
                          public KvYangSanListDelegate,
                          public YangSanModelListDelegate {
public:
    static constexpr float kWidth = 468;
    static constexpr float kHeight = 278;

    // Autoreleased; null when the page cannot be built.
    static KvYangSanTeamList* create(const KvYangsanRes& stage, KvYangSanTeamListDelegate* delegate);
    ~KvYangSanTeamList() override;
    using eng::Node::init;
    bool init(const KvYangsanRes& stage);
    // Another stage (or the same one again): its name, and the model's teams.
    void refresh(const KvYangsanRes& stage);

    void onButtonClick(KvButton* button) override;
    void onYangSanListSel(int join, const YangSanTeamInfo* team) override;
    // The model answers both the join and the create through either; they mean the same here.
    void addTeamBack() override;
    void createTeamBack() override;

    const KvYangsanRes& getStage() const { return m_stage; }
    KvYangSanLegion* getLegion() const { return m_legion; }
    KvYangSanList* getList() const { return m_list; }
    KvShadowLabel* getTitle() const { return m_title; }

    KvYangSanTeamListDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanTeamList() = default;

    KvYangsanRes m_stage;
    KvYangSanLegion* m_legion = nullptr; // child
    KvYangSanList* m_list = nullptr;     // child
    KvShadowLabel* m_title = nullptr;    // child
};

} // namespace Korvane
