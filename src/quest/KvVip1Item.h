// One privilege page of the VIP window: the title of its level and the privilege lines, the first
// nine in the left column and the rest in the right one. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;

class KvVip1Item : public eng::Node {
public:
    static constexpr std::size_t kLeftLines = 9;

    static KvVip1Item* create(int level, const eng::Size& size);
    using eng::Node::init;
    bool init(int level, const eng::Size& size);
    // Lays the lines out again.
    void setPage();

    // The privilege lines, in file order.
    std::vector<std::string> lines;

    eng::LabelTTF* getTitle() const { return m_title; }
    KvColorLabel* getLeft() const { return m_left; }
    KvColorLabel* getRight() const { return m_right; }

private:
    KvVip1Item() = default;

    eng::LabelTTF* m_title = nullptr; // child
    KvColorLabel* m_left = nullptr;   // child
    KvColorLabel* m_right = nullptr;  // child
};

} // namespace Korvane
