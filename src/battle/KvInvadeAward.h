// The invasion's ranking reward panel: what the reward of the player's current wave bracket and of
// the next one brings, as a base part and a VIP part browsed for VIP levels 1 to 15, with the claim
// button (whose presses the invasion panel handles) or the state of the day's claim. Rows are read
// from the "invade_reward" table. Main thread only.
#pragma once

#include "model/StageAward.h"
#include "ui/KvPanelV2.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvInvadeAwardItem;

class KvInvadeAward : public KvPanelV2 {
public:
    static constexpr int kMaxVip = 15;

    // Autoreleased; null when init fails.
    static KvInvadeAward* create();

    using KvPanelV2::init;
    bool init() override;
    // All four lists from the current wave.
    void getdata();
    // Appends the entries of the rows whose range holds waveId at that VIP level (0 the base) to the
    // list of the row (0 current bracket, 1 next); the row's range becomes the last row's found.
    void getBaseData(int waveId, int row, int vipLevel);
    // Adds the entry's count to the first base entry of the row with its item id; false when none.
    bool addAward(const StageAward& entry, int row);
    void onButtonClick(KvButton* button) override;

    KvButton* getClaimButton() const { return m_claim; }
    eng::LabelTTF* getStateLabel() const { return m_state; }
    eng::LabelTTF* getVipCaption() const { return m_vipCaption; }
    KvButton* getVipDown() const { return m_vipDown; }
    KvButton* getVipUp() const { return m_vipUp; }
    KvInvadeAwardItem* getRow(int i) const { return m_rows[i]; }
    int getVipLevel() const { return m_vip; }
    const std::vector<StageAward>& getBase(int row) const { return m_base[row]; }
    const std::vector<StageAward>& getVipList(int row) const { return m_vipLists[row]; }
    std::uint16_t getStart(int row) const { return m_start[row]; }
    std::uint16_t getEnd(int row) const { return m_end[row]; }

private:
    KvInvadeAward() = default;
    void refillVip();

    std::vector<StageAward> m_base[2];
    std::vector<StageAward> m_vipLists[2];
    KvInvadeAwardItem* m_rows[4] = {nullptr, nullptr, nullptr, nullptr}; // children of the content
    eng::LabelTTF* m_vipCaption = nullptr;                               // child of the content
    KvButton* m_claim = nullptr;                                         // child of the content
    eng::LabelTTF* m_state = nullptr;                                    // child of the content
    KvButton* m_vipDown = nullptr;                                       // child of the content
    KvButton* m_vipUp = nullptr;                                         // child of the content
    std::uint16_t m_start[2] = {0, 0};
    std::uint16_t m_end[2] = {0, 0};
    int m_vip = 1;
};

} // namespace Korvane
