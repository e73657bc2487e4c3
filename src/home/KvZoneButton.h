// One zone's button on the zone list: its number and its name with the status text; the zone last
// used has its own face. Owned by the zone list; main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class ZoneInfo;

class KvZoneButton : public eng::Node {
public:
    static KvZoneButton* create(KvButtonDelegate* delegate);
    bool init() override;
    // The zone stays owned by the panel's lists.
    void setInfo(ZoneInfo* zone);
    void setSel(bool selected);

    ZoneInfo* getZone() const { return m_zone; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getNumberLabel() const { return m_number; }
    bool isSel() const { return m_selected; }

private:
    KvZoneButton() = default;

    eng::LabelTTF* m_name = nullptr;   // child
    eng::LabelTTF* m_number = nullptr; // child
    ZoneInfo* m_zone = nullptr;        // not owned
    KvButton* m_button = nullptr;      // child
    bool m_selected = false;
};

} // namespace Korvane
