// One row of the role choice: a row button tagged with the role id, the name, officer rank icon, VIP
// level and gold. Owned by the table view; main thread only.
#pragma once

#include "home/chooseItem.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;

class KvChooseNodeInfo : public eng::Node {
public:
    static KvChooseNodeInfo* create(KvButtonDelegate* delegate);
    bool initWithDelegate(KvButtonDelegate* delegate);
    void loadData(const chooseItem& role);

    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getGoldLabel() const { return m_gold; }
    eng::LabelTTF* getVipLabel() const { return m_vipNum; }
    const chooseItem& getRole() const { return m_role; }

private:
    KvChooseNodeInfo() = default;
    ~KvChooseNodeInfo() override;

    KvButton* m_button = nullptr;      // child
    eng::LabelTTF* m_name = nullptr;   // child
    eng::LabelTTF* m_gold = nullptr;   // child
    eng::Sprite* m_quality = nullptr;  // child, may be null
    eng::Sprite* m_rank = nullptr;     // child, may be null
    eng::Sprite* m_goldIcon = nullptr; // child, may be null
    eng::Sprite* m_vipIcon = nullptr;  // child, may be null
    eng::LabelTTF* m_vipNum = nullptr; // child
    chooseItem m_role;
};

} // namespace Korvane
