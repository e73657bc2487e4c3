// The main menu's drop-down toolbar: a row of gift or contest buttons in a body with an arrow on
// top, hung from the icon that opened it. Owned by the menu; the items stay the menu's. Main thread only.
#pragma once

#include "ui/KvUILayer.h"

#include <vector>

namespace Korvane {

class KvSprite;
class KvStretchableImage;

class KvToolsBar : public KvUILayer {
public:
    // Autoreleased; null when init fails.
    static KvToolsBar* create();
    bool init() override;

    void addItem(eng::Node* item);
    // Takes every item off the bar (without clean-up) and empties the list.
    void clear();
    // Sizes the bar to its items and lays them out in a row.
    void array();

    const std::vector<eng::Node*>& items() const { return m_items; }
    KvStretchableImage* getBody() const { return m_body; }
    KvSprite* getArrow() const { return m_arrow; }

private:
    KvToolsBar() = default;

    std::vector<eng::Node*> m_items;      // children while on the bar
    KvStretchableImage* m_body = nullptr; // child, may be null without its picture
    KvSprite* m_arrow = nullptr;          // child, may be null without its picture
};

} // namespace Korvane
