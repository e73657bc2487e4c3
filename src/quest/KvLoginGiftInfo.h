// One row of the login-gift window, 450 x 25, tagged with its day: the day caption, the gift box
// and the VIP gift box with their labels, the state label and the claim button. Caches the window's
// sheet under itself. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvColorLabel;

class KvLoginGiftInfo : public eng::Node {
public:
    static constexpr int kReady = 1;
    static constexpr int kNotYet = 2;
    static constexpr int kClaimed = 3;

    static KvLoginGiftInfo* create();
    ~KvLoginGiftInfo() override;
    bool init() override;

    void setLabDay(const char* text);
    // The sprite is centred in the box and added to it; null is ignored.
    void setGiftIcon(eng::Node* sprite);
    void setVipGiftIcon(eng::Node* sprite);
    void setGiftLabel(const char* text, const char* count);
    void setVipGiftLabel(const char* text, const char* count);
    // 1 ready, 2 not yet, 3 claimed; any other value changes nothing.
    void ChangeGiftState(int giftstate);

    KvColorLabel* getDayCaption() const { return m_dayCaption; }
    KvButton* getGiftBox() const { return m_giftBox; }
    KvButton* getVipGiftBox() const { return m_vipGiftBox; }
    KvColorLabel* getGiftLabel() const { return m_giftLabel; }
    KvColorLabel* getVipGiftLabel() const { return m_vipGiftLabel; }
    eng::LabelTTF* getStateLabel() const { return m_stateLabel; }
    KvButton* getClaimButton() const { return m_claimButton; }

private:
    KvLoginGiftInfo() = default;
    static void putIn(KvButton* box, eng::Node* sprite);

    KvColorLabel* m_dayCaption = nullptr;
    KvButton* m_giftBox = nullptr;
    KvColorLabel* m_giftLabel = nullptr;
    KvButton* m_vipGiftBox = nullptr;
    KvColorLabel* m_vipGiftLabel = nullptr;
    eng::LabelTTF* m_stateLabel = nullptr;
    KvButton* m_claimButton = nullptr;
};

} // namespace Korvane
