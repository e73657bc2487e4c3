// One row of the support ranking: the entrant's name and its supporters. Rows are reused: setRes
// replaces the texts. Main thread only.
#pragma once

#include "union/RankInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class BetRankItem : public eng::Node {
public:
    static constexpr float kWidth = 198;
    static constexpr float kHeight = 34;

    static BetRankItem* create(const char* textTable);
    virtual void setRes(RankInfo info);

    RankInfo info;
    eng::LabelTTF* nameLabel = nullptr; // children
    eng::LabelTTF* numLabel = nullptr;

private:
    bool initWith(const char* textTable);
    const char* m_textTable = "";
};

} // namespace Korvane
