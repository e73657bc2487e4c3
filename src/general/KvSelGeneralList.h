// The grid of the legion's general picker: four cells a row in a clipped 440 x 210 scroll view, with an
// arrow shown while the view is away from offset 0. Rebuilt whole by `show`, from the roster the mode
// allows. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class KvSelGeneralListDelegate;
class KvSelGeneralNode;
class KvSprite;

class KvSelGeneralList : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static constexpr int kPerRow = 4;

    static KvSelGeneralList* create();
    ~KvSelGeneralList() override;
    bool init() override;
    // Mode 0 leaves out the generals in a legion, mode 1 those in a team-campaign legion; any other
    // mode lists the whole roster.
    void show(int mode);
    // The cell of the general of that id, or null.
    KvSelGeneralNode* getItem(int gId) const;
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    const std::vector<KvSelGeneralNode*>& getCells() const { return m_cells; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvSprite* getArrow() const { return m_arrow; }

    KvSelGeneralListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<KvSelGeneralNode*> m_cells; // descendants
    KvSelGeneralNode* m_current = nullptr;
    eng::Node* m_selection = nullptr;  // retained; in the current cell or nowhere
    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    KvSprite* m_arrow = nullptr;       // child, may be null
};

} // namespace Korvane
