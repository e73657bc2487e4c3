// One past unification: its time, the winning country and the leading players, as one wrapped
// text on a row background. A row of country 0 stays empty. Main thread only.
#pragma once

#include "world/WarReplies.h"

#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvColorLabel;

class HistroyItem : public eng::Node {
public:
    static constexpr float kPitch = 48;

    static HistroyItem* create();
    bool init() override;
    void setRes(const HistroyInfo& info);
    // The row's text: "world_80" with the time, country and first name, "world_81" to "world_84" with
    // the following names as the list reaches them, then "world_85".
    static std::string textOf(const HistroyInfo& info);

    const std::string& getText() const { return m_text; }

private:
    HistroyItem() = default;

    KvColorLabel* m_label = nullptr; // child
    std::string m_text;
};

} // namespace Korvane
