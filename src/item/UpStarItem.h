// One row of the star-upgrade list: an opened slot with its level line, the value at its top level and
// its first material with the amount held (never shown above the amount needed), or the next slot to
// open. Main thread only.
#pragma once

#include "item/UpStartItemInfo.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCheckBox;

class UpStarItem : public eng::Node {
public:
    static UpStarItem* create();
    bool init() override;
    void setRes(const UpStartItemInfo& entry);

    const UpStartItemInfo& getInfo() const { return m_info; }
    KvButton* getButton() const { return m_button; }
    KvButton* getStuffButton() const { return m_stuff; }
    KvCheckBox* getCheck() const { return m_check; }
    eng::LabelTTF* getLine() const { return m_line; }
    eng::LabelTTF* getHint() const { return m_hint; }
    // The material count text ("" when none is drawn).
    std::string getCountText() const;

    int m_index = 0;

private:
    void renderHaveNotUpStart();
    void renderHaveUpStart();

    UpStartItemInfo m_info;
    KvButton* m_button = nullptr;     // child
    KvCheckBox* m_check = nullptr;    // child, or null
    KvButton* m_stuff = nullptr;      // child, or null
    eng::LabelTTF* m_line = nullptr;  // child, or null
    eng::LabelTTF* m_hint = nullptr;  // child, or null
    eng::LabelTTF* m_count = nullptr; // child, or null
};

} // namespace Korvane
