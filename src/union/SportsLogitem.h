// One fight of the arena log: its text (who fought whom, the result, the rank it brought and when)
// and the replay button, which the log list listens to. Main thread only.
#pragma once

#include "union/SportsInfos.h"

#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvButton;
class KvColorLabel;

class SportsLogitem : public eng::Node {
public:
    static SportsLogitem* create();
    void setRes(const SportsLogInfo& info);
    // The row's mark-up text; the other player's name is quoted so that it shows as typed.
    std::string getContent() const;

    const SportsLogInfo& getInfo() const { return m_info; }
    KvButton* getReplayButton() const { return m_replayButton; }
    KvColorLabel* getLabel() const { return m_label; }

private:
    SportsLogInfo m_info;
    KvButton* m_replayButton = nullptr; // child
    KvColorLabel* m_label = nullptr;    // child
};

} // namespace Korvane
