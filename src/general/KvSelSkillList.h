// The pages of the skill picker: the slot's current skill first, then the learnt skills of the type
// that the officer rank allows and no other legion uses (or that the exclusion list leaves in), nine a
// page, with page buttons and a page label. Reports the selected skill to its delegate. Caches the
// skill pictures under itself. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvClipLayer;
class KvSelSkillItem;
class KvSelSkillListDelegate;
class KvSelSkillNode;
class KvXScrollLayer;
struct SkillModel;

class KvSelSkillList : public eng::Node, public KvButtonDelegate, public KvScrollLayerDelegate {
public:
    static KvSelSkillList* create();
    ~KvSelSkillList() override;
    bool init() override;
    void show(int type, SkillModel* current, const std::vector<int>* exclude);
    void changeLV();
    void onButtonClick(KvButton* button) override;
    void onScrollPageChanged(int page) override;

    const std::vector<KvSelSkillNode*>& getPages() const { return m_pages; }
    KvButton* getPrevious() const { return m_previous; }
    KvButton* getNext() const { return m_next; }
    eng::LabelTTF* getPageLabel() const { return m_pageLabel; }
    KvSelSkillItem* getSelected() const { return m_selected; }
    KvXScrollLayer* getPager() const { return m_pager; }

    KvSelSkillListDelegate* m_delegate = nullptr; // not owned

private:
    void select(KvSelSkillItem* item);

    KvXScrollLayer* m_pager = nullptr; // child of the clip layer
    KvClipLayer* m_clip = nullptr;     // child
    std::vector<KvSelSkillNode*> m_pages;
    eng::Node* m_selection = nullptr; // retained; in the selected item or nowhere
    KvButton* m_previous = nullptr;   // child
    KvButton* m_next = nullptr;       // child
    eng::LabelTTF* m_pageLabel = nullptr;
    KvSelSkillItem* m_selected = nullptr;
};

} // namespace Korvane
