// The effects panel of the soldier science page: the current level's name and effects beside the next
// level's, at most three effects by ascending id. Keeps the effect names it has read. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class SoldierAttr;

class KvTrainAttr : public eng::Node {
public:
    static constexpr int kRows = 3;

    static KvTrainAttr* create();
    bool init() override;
    void setRes(SoldierAttr& current, SoldierAttr& next);
    // The effect's name, read once; empty without a row.
    std::string geteffect(unsigned short id);

    eng::LabelTTF* getTitle() const { return m_title; }
    eng::LabelTTF* getCurrentLevel() const { return m_current; }
    eng::LabelTTF* getNextLevel() const { return m_next; }
    eng::LabelTTF* getName(int row) const { return row >= 0 && row < kRows ? m_names[row] : nullptr; }
    eng::LabelTTF* getLeft(int row) const { return row >= 0 && row < kRows ? m_left[row] : nullptr; }
    eng::LabelTTF* getRight(int row) const { return row >= 0 && row < kRows ? m_right[row] : nullptr; }
    eng::Node* getTopArrow() const { return m_topArrow; }

private:
    eng::LabelTTF* m_title = nullptr;
    eng::LabelTTF* m_current = nullptr;
    eng::LabelTTF* m_next = nullptr;
    eng::LabelTTF* m_names[kRows] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_left[kRows] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_right[kRows] = {nullptr, nullptr, nullptr};
    eng::Node* m_topArrow = nullptr;
    std::vector<std::pair<unsigned short, std::string>> m_effects;
};

} // namespace Korvane
