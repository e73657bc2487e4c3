// The members of one page, each row a button under the last (33 units apart), with one selection
// frame that moves into the pressed row. Tells its listener (not owned). Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/UnionMember.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class UnionMemberItem;
class UnionMemberListDelegate;

class UnionMemberListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kRowStep = 33;

    static UnionMemberListNode* create(float rowWidth);
    ~UnionMemberListNode() override;
    using eng::Node::init;
    virtual bool init(float rowWidth);
    void onButtonClick(KvButton* button) override;
    virtual void show(const std::vector<UnionMember>& members);

    const std::vector<UnionMemberItem*>& getItems() const { return m_items; }
    const std::vector<KvButton*>& getRowButtons() const { return m_rows; }
    eng::Node* getSelFrame() const { return m_selFrame; }
    UnionMemberListDelegate* m_delegate = nullptr; // not owned

private:
    float m_rowWidth = 0;
    std::vector<UnionMember> m_members;
    std::vector<UnionMemberItem*> m_items;
    std::vector<KvButton*> m_rows;   // children
    eng::Node* m_selFrame = nullptr; // retained; a child of this node or of the selected row
    KvButton* m_selected = nullptr;
};

} // namespace Korvane
