// Shared set-up of the union contest tests: the union stand-in fixture with the contest's sample
// sheets and texts, the player in union 31, the stage key set by hand, a stand-in replay layer in the
// battle seam, and helpers that build a bracket of 32 entries and open the contest's windows.
#pragma once

#include "UnionNetFixture.h"

#include "battle/KvFightDelegate.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvHubSeams.h"
#include "model/KvReportInfo.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "union/AMatchNode.h"
#include "union/BMatchNode.h"
#include "union/MatchInfo.h"
#include "union/MatchItem.h"
#include "union/MatchPanel.h"

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <functional>
#include <string>
#include <vector>

namespace KvUnionTest {

class ContestFixture : public UnionNetFixture {
protected:
    void SetUp() override {
        UnionNetFixture::SetUp();
        addFrame(Korvane::KvButton::styleUpFrame(0x10004), 40, 20);
        Korvane::KvRCManager::cacheResource(this, "bestUnion.pvr.ccz", "bestUnion.plist", nullptr);
        Korvane::KvRCManager::cacheResource(this, "bestRes.pvr.ccz", "bestRes.plist", nullptr);
        Korvane::KvRCManager::cacheResource(this, "bestItem.png", "bestItem.plist", nullptr);
        Korvane::UserData::instance()->setUnionId(31);
        stage("knockout_end");
        Korvane::KvHubSeams::fightLayers().install(
            Korvane::KvHubSeams::kFightLayer,
            [this](int mode, Korvane::KvFightDelegate* delegate) -> eng::Node* {
                layerModes.push_back(mode);
                fightDelegate = delegate;
                eng::Layer* layer = eng::Layer::create();
                layer->retain(); // the caller's one reference
                return layer;
            });
    }
    void TearDown() override {
        Korvane::KvReportInfo::s_ReportInfo.setDelegate(nullptr);
        Korvane::KvHttpPost1::instance()->destroy(&Korvane::KvReportInfo::s_ReportInfo);
        Korvane::UnionModel::instance()->listener = nullptr;
        Korvane::KvRCManager::releaseResources(this, false);
        UnionNetFixture::TearDown();
    }

    static void stage(const std::string& key) { Korvane::UserData::instance()->setBestUnionStatus(key); }
    static const char* text(const char* key) {
        const char* found = Korvane::KvTextManage::instance()->get("bestUnion_CN.json", key);
        return found ? found : "";
    }
    // Entrant i (0 to 31) at slot i / 2 + 1, side i % 2, union 600 + i named "U<i>".
    static Korvane::MatchInfo entrant(int i, int rank) {
        Korvane::MatchInfo m;
        m.id = 600 + i;
        m.name = "U" + std::to_string(i);
        m.pos = (i / 2 + 1) * 10 + i % 2;
        m.rank = rank;
        return m;
    }
    // 32 entrants, ranked by rankOf(i).
    static std::vector<Korvane::MatchInfo> bracketOf(const std::function<int(int)>& rankOf) {
        std::vector<Korvane::MatchInfo> list;
        for (int i = 0; i < 32; ++i)
            list.push_back(entrant(i, rankOf(i)));
        return list;
    }
    // A bracket panel in the running scene showing the list on page 1.
    Korvane::MatchPanel* bracket(const std::vector<Korvane::MatchInfo>& list, int old = 0, int bet = 0) {
        auto* panel = new Korvane::MatchPanel();
        panel->supportUnionId = bet;
        EXPECT_TRUE(panel->init(old));
        panel->autorelease();
        panel->showInScene(false);
        panel->matchList = list;
        panel->updateRender();
        return panel;
    }
    // Whether the sprite shows the named frame.
    static bool shows(eng::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    // The shown panel of that type in the running scene or under the node, or null.
    template <class Window> static Window* findUnder(eng::Node* node) {
        if (!node) return nullptr;
        if (auto* window = dynamic_cast<Window*>(node)) return window;
        for (eng::Node* child : node->getChildren())
            if (Window* found = findUnder<Window>(child)) return found;
        return nullptr;
    }

    // Every label's text under a node, joined by '|'.
    static std::string allText(eng::Node* node) {
        std::string out;
        if (!node) return out;
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) out += label->getString() + "|";
        for (eng::Node* child : node->getChildren())
            out += allText(child);
        return out;
    }

    std::vector<int> layerModes;
    Korvane::KvFightDelegate* fightDelegate = nullptr;
};

} // namespace KvUnionTest
