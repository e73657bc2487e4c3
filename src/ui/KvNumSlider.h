// A horizontal number picker: number tiles on a pager behind a frame picture, one tile per page,
// the tile in the middle of the window selected and drawn larger. Tiles after the unlocked limit
// are drawn locked and cannot be reached. The delegate is not owned. Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvNumSliderDelegate;
class KvSNum;
class KvXScrollLayer;

class KvNumSlider : public eng::Node, public KvScrollLayerDelegate {
public:
    static constexpr float kPageTime = 0.3f;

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
    void setIsEnable(bool enabled);

    void onScrollPageChanged(int page) override;

    const eng::Size& getWindowSize() const { return m_window; }
    KvXScrollLayer* getPager() const { return m_pager; }
    KvClipLayer* getClip() const { return m_clip; }
    const std::vector<KvSNum*>& getTiles() const { return m_tiles; }
    KvSNum* getSelected() const { return m_selected; }
    int getLastIndex() const { return m_lastIndex; }

    KvNumSliderDelegate* m_delegate = nullptr; // not owned

private:
    KvNumSlider() = default;
    void select(KvSNum* tile);

    eng::Size m_window;
    KvXScrollLayer* m_pager = nullptr; // child of the clip
    std::vector<KvSNum*> m_tiles;      // children of the pager
    KvClipLayer* m_clip = nullptr;     // child
    KvSNum* m_selected = nullptr;      // one of the tiles
    int m_lastIndex = 0;
};

} // namespace Korvane
