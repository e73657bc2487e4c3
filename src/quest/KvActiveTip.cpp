// The daily activity chest tip.
#include "quest/KvActiveTip.h"

#include "frame/KvString.h"
#include "model/KvStageTip.h"
#include "model/UserData.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cstdlib>

namespace Korvane {

using namespace RewardParts;

// Builds a small chest tip and refills it for whichever tier it is handed. init lays out the fixed
// parts once, with the points, state and reward texts still empty. setDatas then stores the tier,
// picks the box picture, state text and button from the player's activity points, and has
// getAwardList turn the tier's reward text into the entries behind the lines. Call setDatas before
// showing the tip, because init alone leaves the claim button visible.
KvActiveTip* KvActiveTip::create() {
    auto* tip = new KvActiveTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvActiveTip::init() {
    if (!KvTip::init(eng::Size(135, 160), "com_tip_body.png")) return false;
    eng::Node* head = box("com_dialog_head.png", eng::Size(135, 24), eng::Point(0.5f, 1));
    head->setPosition(67.5f, 160);
    addChild(head);
    eng::Node* inner = box("com_box.png", eng::Size(125, 130), eng::Point(0.5f, 0.5f));
    inner->setPosition(67.5f, 70);
    addChild(inner);
    m_box = frameSprite("active_box_1.png");
    m_box->setPosition(25, 120);
    m_box->setScale(0.5f);
    addChild(m_box, 1);
    m_pointsLabel = label("", 11, kGold, eng::Point(0, 0.5f));
    m_pointsLabel->setPosition(48, 120);
    addChild(m_pointsLabel, 1);
    const float ys[kLines] = {94, 79, 64, 49};
    for (std::size_t i = 0; i < kLines; ++i) {
        m_lines[i] = KvColorLabel::label();
        if (!m_lines[i]) return false;
        m_lines[i]->setAnchorPoint(eng::Point(0, 0.5f));
        m_lines[i]->setPosition(10, ys[i]);
        addChild(m_lines[i], 1);
    }
    m_claimButton = KvButton::getCommonButtonV2(common("Receive"), 2, "com_click.wav");
    m_claimButton->setPosition(67.5f, 20);
    addChild(m_claimButton, 1);
    m_stateLabel = label("", 11, eng::Color3B(166, 166, 166), eng::Point(0.5f, 0.5f));
    m_stateLabel->setPosition(67.5f, 20);
    addChild(m_stateLabel, 1);
    return true;
}

// Splits the text at '|' into entries and an entry at ':' into type, id and number. "1:20:5|3:7"
// yields one candidate with type 1, id 20 and num 5; the second entry has two parts and is
// skipped. Results are appended, so setDatas empties its list before the call.
void KvActiveTip::getAwardList(const Everyaward& tier, std::vector<StageAward>& rewards) {
    std::vector<std::string> entries;
    spliteStr(tier.reward.c_str(), entries, '|');
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        spliteStr(entry.c_str(), parts, ':');
        if (parts.size() < 3) continue;
        StageAward award;
        award.type = std::atoi(parts[0].c_str());
        award.id = std::atoi(parts[1].c_str());
        award.num = std::atoi(parts[2].c_str());
        if (KvStageTip::getAward(award)) rewards.push_back(award);
    }
}

void KvActiveTip::setDatas(const Everyaward& tier) {
    m_tier = tier;
    m_pointsLabel->setString(std::to_string(tier.need) + common("Active"));
    // Below the threshold the claimed flag is not consulted. With need 60, 59 points show
    // active_box_0 and no button, while 60 points show the level's box and the button, unless the
    // tier is claimed.
    if (UserData::instance()->getDailyActivity() < tier.need) {
        m_box->changImages("active_box_0.png");
        m_stateLabel->setString(common("active_need"));
        m_stateLabel->setVisible(true);
        m_claimButton->setVisible(false);
    } else {
        m_box->changImages(("active_box_" + std::to_string(tier.level()) + ".png").c_str());
        m_stateLabel->setString(common("todayhaveget"));
        m_stateLabel->setVisible(tier.claimed);
        m_claimButton->setVisible(!tier.claimed);
    }
    m_rewards.clear();
    getAwardList(tier, m_rewards);
    for (std::size_t i = 0; i < kLines; ++i) {
        // Clearing comes before the size test, so lines left from a tier with more rewards go
        // blank. Rewards past the fourth stay in m_rewards without a line.
        m_lines[i]->clear();
        if (i >= m_rewards.size()) continue;
        m_lines[i]->appendString((m_rewards[i].name + ":").c_str(), kGold, 11);
        m_lines[i]->appendString((" " + std::to_string(m_rewards[i].num)).c_str(), kPale, 11);
    }
}

} // namespace Korvane
