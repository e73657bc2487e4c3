// One open team in the team campaign's list: its leader's name, its member count out of three and a
// join button. Keeps a copy of the team, since each list answer replaces the model's records.
#pragma once

#include "model/YangSanTeamInfo.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvColorLabel;

class KvYangSanTeamItem : public eng::Node {
public:
    static constexpr float kWidth = 232;
    static constexpr float kHeight = 33;

    // Autoreleased; null when the row cannot be built. The join button reports to the delegate.
    static KvYangSanTeamItem* create(KvButtonDelegate* delegate);
    bool init() override;
    void setInfo(const YangSanTeamInfo& team);

    const YangSanTeamInfo& getInfo() const { return m_team; }
    KvButton* getJoinButton() const { return m_join; }
    KvColorLabel* getText() const { return m_text; }

private:
    KvYangSanTeamItem() = default;

    YangSanTeamInfo m_team;
    KvButton* m_join = nullptr;     // child
    KvColorLabel* m_text = nullptr; // child
};

} // namespace Korvane
