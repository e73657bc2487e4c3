// The strip of city numbers at the top of the home city: coin and money from the depot, prosperity
// and people in use of capacity from the player state. It listens to both while it lives. Main
// thread only.
#pragma once

#include "model/ResourceListDelegate.h"
#include "model/UserDataDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvHomeInfoBar : public eng::Node, public ResourceListDelegate, public UserDataDelegate {
public:
    static KvHomeInfoBar* create();
    ~KvHomeInfoBar() override;
    bool init() override;
    // Prosperity and people.
    void setParm();
    void setResource();

    void onResourceListSel(unsigned char code) override;
    void onUserDataSel() override;

    eng::LabelTTF* getCoinLabel() const { return m_coin; }
    eng::LabelTTF* getMoneyLabel() const { return m_money; }
    eng::LabelTTF* getBoomLabel() const { return m_boom; }
    eng::LabelTTF* getPeopleLabel() const { return m_people; }

private:
    KvHomeInfoBar() = default;
    eng::LabelTTF* m_coin = nullptr; // children
    eng::LabelTTF* m_money = nullptr;
    eng::LabelTTF* m_boom = nullptr;
    eng::LabelTTF* m_people = nullptr;
};

} // namespace Korvane
