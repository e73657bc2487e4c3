// The small tip beside a touched post: the holder's officer rank, union, war score and medals.
// Owned by its parent (the posts panel's content); main thread only.
#pragma once

#include "world/CountryPostReplies.h"

#include "engine/Node.h"

#include <array>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CountryPostTip : public eng::Node {
public:
    static CountryPostTip* create();

    bool init() override;
    void setRes(const RspPostUserInfo& info);

    // Officer rank, union, war score, medals.
    eng::LabelTTF* getValue(int row) const { return m_values[static_cast<std::size_t>(row)]; }

private:
    std::array<eng::LabelTTF*, 4> m_values{}; // children
};

} // namespace Korvane
