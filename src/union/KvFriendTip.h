// The player card: another player's name, officer badge, country, union and standing, with the
// relation buttons visit, fight, add friend and black list laid out for the relation. A passive
// view: the owner sets the buttons' delegate, fills the card from the friends model's card record
// and reacts to the presses. The owner keeps (retains) the tip and the player record it shows, which
// may live inside the owner. Main thread only.
#pragma once

#include "ui/KvTip.h"
#include "union/Bleeds.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class FriendInfo;
class KvButton;
class KvColorLabel;
class KvSprite;
struct FriendInfoEx;

class KvFriendTip : public KvTip {
public:
    // Autoreleased; null when init fails.
    static KvFriendTip* create(bool isFriend, Bleeds layout, bool isBlack);
    ~KvFriendTip() override;

    using KvTip::init;
    bool init(bool isFriend, Bleeds layout, bool isBlack);
    // Places, shows and hides the four buttons for the relation.
    void setParam(bool isFriend, Bleeds layout, bool isBlack);
    // Writes the card's name, officer rank and city id into info (its uid stays) and shows info.
    void setDatas(FriendInfo* info, FriendInfoEx* card);

    // " <era><Year>, <stage name>" of a campaign stage, or common "None" when it is unknown.
    static std::string stageLine(int stageId);

    // The player the visit and fight buttons act on; null before the first card.
    FriendInfo* friendInfo() const { return m_friendInfo; }

    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getBoomLabel() const { return m_boomLabel; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestigeLabel; }
    eng::LabelTTF* getCountryLabel() const { return m_countryLabel; }
    eng::LabelTTF* getWaveLabel() const { return m_waveLabel; }
    eng::LabelTTF* getWarScoreLabel() const { return m_warScoreLabel; }
    KvColorLabel* getUnionLabel() const { return m_unionLabel; }
    KvColorLabel* getRankLabel() const { return m_rankLabel; }
    KvColorLabel* getStageLabel() const { return m_stageLabel; }
    KvSprite* getBadge() const { return m_badge; }
    // The badge frame of the shown player's officer rank.
    const std::string& getBadgeFrameName() const { return m_badgeFrame; }

    // Children; the owner sets their delegate.
    KvButton* visitButton = nullptr;
    KvButton* fightButton = nullptr;
    KvButton* addFriendButton = nullptr;
    KvButton* blackButton = nullptr;

protected:
    KvFriendTip() = default;

private:
    void addTitle(bool isFriend);
    void addRows();
    KvColorLabel* addRunBox(const char* captionKey, float width, const eng::Point& anchor,
                            const eng::Point& position);
    void showBadge(int officer);

    KvSprite* m_badge = nullptr;          // child
    eng::LabelTTF* m_nameLabel = nullptr; // child
    eng::LabelTTF* m_boomLabel = nullptr; // child
    eng::LabelTTF* m_prestigeLabel = nullptr;
    eng::LabelTTF* m_countryLabel = nullptr;
    eng::LabelTTF* m_waveLabel = nullptr;
    eng::LabelTTF* m_warScoreLabel = nullptr;
    KvColorLabel* m_unionLabel = nullptr; // child of its box
    KvColorLabel* m_rankLabel = nullptr;
    KvColorLabel* m_stageLabel = nullptr;
    FriendInfo* m_friendInfo = nullptr; // not owned: the owner's record
    std::string m_badgeFrame;

    // The shown copy of the card.
    std::string m_unionName;
    int m_country = 0;
    int m_boom = 0;
    int m_prestige = 0;
    int m_topNum = 0;
    int m_warScore = 0;
    int m_ranking = 0;
    int m_lastStage = 0;
};

} // namespace Korvane
