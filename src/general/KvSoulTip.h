// The sheet of one soldier soul: its picture, level and bonus and, below the top level, the campaign
// stage where the next quality's material drops, with a button that jumps there (or explains that the
// stage is not reached yet). Made once by the souls picture and kept by it. Main thread only.
#pragma once

#include "ui/KvTip.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvSoulInfo;
class KvSoulTipDelegate;

class KvSoulTip : public KvTip {
public:
    static KvSoulTip* create();
    ~KvSoulTip() override;
    using KvTip::init;
    bool init() override;
    void setDatas(KvSoulInfo* soul);
    void onButtonClick(KvButton* button) override;

    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getLevel() const { return m_level; }
    eng::LabelTTF* getStatus() const { return m_status; }
    eng::LabelTTF* getBonus() const { return m_bonus; }
    KvColorLabel* getStage() const { return m_stage; }
    KvButton* getJumpButton() const { return m_jump; }
    int getDifficulty() const { return m_difficulty; }

    KvSoulTipDelegate* m_delegate = nullptr; // not owned

private:
    KvSoulTip() = default;

    eng::Node* m_icon = nullptr; // child, may be null
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_level = nullptr;
    eng::LabelTTF* m_status = nullptr;
    eng::LabelTTF* m_bonus = nullptr;
    KvColorLabel* m_stage = nullptr;
    KvButton* m_jump = nullptr;
    KvSoulInfo* m_soul = nullptr; // not owned
    int m_difficulty = 0;
};

} // namespace Korvane
