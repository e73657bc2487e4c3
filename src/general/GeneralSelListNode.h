// The grid of the general picker: four cells a row in a clipped 440 x 210 scroll view, with an arrow
// shown while the view is away from offset 0. Rebuilt whole by `show`. The legion's picker grid is the
// same grid with its own cells and delegate. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class GeneralModel;
class GeneralSelDelegate;
class GeneralSelNode;
class KvClipLayer;
class KvScrollLayer;
class KvSprite;

class GeneralSelListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static constexpr int kPerRow = 4;

    static GeneralSelListNode* create();
    ~GeneralSelListNode() override;
    bool init() override;
    void setRes(const std::vector<GeneralModel*>& generals) { m_generals = generals; }
    void show();
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    const std::vector<GeneralSelNode*>& getCells() const { return m_cells; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvSprite* getArrow() const { return m_arrow; }

    GeneralSelDelegate* m_delegate = nullptr; // not owned

protected:
    // The cell made for each general and who hears that one was picked.
    virtual GeneralSelNode* makeCell();
    virtual void onCellPicked(GeneralSelNode* cell);

private:
    std::vector<GeneralModel*> m_generals; // not owned
    std::vector<GeneralSelNode*> m_cells;  // descendants
    GeneralSelNode* m_current = nullptr;
    eng::Node* m_selection = nullptr;  // retained; in the current cell or nowhere
    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    KvSprite* m_arrow = nullptr;       // child, may be null
};

} // namespace Korvane
