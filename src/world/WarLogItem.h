// One row of the war log: the entry's text with its time, a win or loss picture and, for a battle
// with a stored report, the replay button. Its origin is the row's top-left corner. Owned by the
// list; main thread only.
#pragma once

#include "world/WarReplies.h"

#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvButton;
class KvColorLabel;

class WarLogItem : public eng::Node {
public:
    static constexpr float kHeight = 42;

    static WarLogItem* create();
    bool init() override;
    void setRes(const WarLogInfo& info);

    const WarLogInfo& getInfo() const { return m_info; }
    KvButton* getReplayButton() const { return m_replay; }
    // The text given to the colour label, mark-up included.
    const std::string& getText() const { return m_text; }
    bool isWin() const { return m_win; }
    eng::Node* getResultPicture() const { return m_picture; }

private:
    WarLogItem() = default;

    KvButton* m_replay = nullptr;    // child
    KvColorLabel* m_label = nullptr; // child
    eng::Node* m_picture = nullptr;  // child once filled
    WarLogInfo m_info;
    std::string m_text;
    bool m_win = true;
};

} // namespace Korvane
