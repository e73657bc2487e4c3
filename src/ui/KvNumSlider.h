// A horizontal number picker: number tiles on a pager behind a frame picture, one tile per page,
// the tile in the middle of the window selected and drawn larger. Tiles after the unlocked limit
// are drawn locked and cannot be reached. The delegate is not owned. Main thread only.
#pragma once

#include "ui/KvSliderStrip.h"

#include <vector>

namespace Korvane {

class KvNumSliderDelegate;
class KvSNum;

class KvNumSlider : public KvSliderStrip {
public:
    // Autoreleased; null when init fails (a background that is not cached among them).
    static KvNumSlider* create(float width, const char* background, const char* foreground);
    using eng::Node::init;
    bool init(float width, const char* background, const char* foreground);

    // Tiles for the values; those after lastIndex are locked. Fewer than one visible tile counts
    // one; an empty list changes nothing.
    void creatList(const std::vector<int>& values, int lastIndex, int visibleCount, float fontSize,
                   const char* suffix);
    // The numbers 1 to count, none locked.
    void creatList(int count, int visibleCount, float fontSize);
    void setPageIndex(int index, bool animated);
    // To the tile that shows the number; nothing when no tile does.
    void setNum(int number, bool animated);
    // The selected tile's number, 0 when none.
    int getNum() const;
    void onScrollPageChanged(int page) override;

    const std::vector<KvSNum*>& getTiles() const { return m_tiles; }
    KvSNum* getSelected() const { return m_selected; }

    KvNumSliderDelegate* m_delegate = nullptr; // not owned

private:
    KvNumSlider() = default;
    void select(KvSNum* tile);

    std::vector<KvSNum*> m_tiles; // children of the pager
    KvSNum* m_selected = nullptr; // one of the tiles
};

} // namespace Korvane
