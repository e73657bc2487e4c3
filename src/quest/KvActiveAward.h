// One chest of the daily activity window: its button, the box picture (closed, or open at the
// tier's level once the points reach it), the marker, the claimed stamp and the points it needs.
// Main thread only.
#pragma once

#include "quest/Everyaward.h"

#include "engine/Node.h"

#include <optional>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;

class KvActiveAward : public eng::Node {
public:
    static KvActiveAward* create();
    bool init() override;
    // Null: the chest's slot has no tier and the chest shows none.
    void setAward(const Everyaward* tier);

    const Everyaward* getTier() const { return m_tier ? &*m_tier : nullptr; }
    KvButton* getButton() const { return m_button; }
    KvSprite* getBox() const { return m_box; }
    KvSprite* getMarker() const { return m_marker; }
    KvSprite* getStamp() const { return m_stamp; }
    eng::LabelTTF* getLabel() const { return m_label; }

private:
    KvActiveAward() = default;

    std::optional<Everyaward> m_tier;
    KvButton* m_button = nullptr;
    KvSprite* m_box = nullptr;
    KvSprite* m_marker = nullptr;
    KvSprite* m_stamp = nullptr;
    eng::LabelTTF* m_label = nullptr;
};

} // namespace Korvane
