// The souls picture of one soldier type: the type's picture with its souls placed on it and the table
// of the seven souls' levels and bonuses; a soul pressed opens its sheet. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSoulItem;
class KvSoulTip;
class KvSoulTipDelegate;
struct SoulGroup;

class KvSoulShow : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kSouls = 7;

    static KvSoulShow* create();
    ~KvSoulShow() override;
    bool init() override;
    void setRes(SoulGroup* group);
    void onButtonClick(KvButton* button) override;

    const std::vector<KvSoulItem*>& getItems() const { return m_items; }
    eng::LabelTTF* getLevel(int index) const {
        return index >= 0 && index < kSouls ? m_levels[index] : nullptr;
    }
    eng::LabelTTF* getBonus(int index) const {
        return index >= 0 && index < kSouls ? m_bonuses[index] : nullptr;
    }
    KvSoulTip* getTip() const { return m_tip; }
    const std::string& getBackgroundName() const { return m_backgroundName; }

    KvSoulTipDelegate* m_tipDelegate = nullptr; // not owned

private:
    void showBackground(const std::string& name);

    eng::Node* m_background = nullptr; // child, may be null
    std::string m_backgroundName;
    eng::LabelTTF* m_levels[kSouls] = {};
    eng::LabelTTF* m_bonuses[kSouls] = {};
    std::vector<KvSoulItem*> m_items; // children
    KvSoulTip* m_tip = nullptr;       // retained
};

} // namespace Korvane
