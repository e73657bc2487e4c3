// The signet block of the union information window: the signet with the union mark, the signet
// bar, what the level grants, the contribute button (from the signet's officer rank) and the
// owner's rename-mark button with its editor and request. Leaves the request channel when
// destroyed; holds the open mark editor by reference. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CreateSimpleNamePanel;
class KvShadowLabel;

class UnionVipLvUpNode : public eng::Node, public KvButtonDelegate, public KvHttpPost1Delegate {
public:
    static UnionVipLvUpNode* create(const eng::Size& size);
    ~UnionVipLvUpNode() override;
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    KvButton* getContributeButton() const { return m_contribute; }
    KvButton* getRenameButton() const { return m_rename; }
    KvShadowLabel* getMarkLabel() const { return m_mark; }
    eng::LabelTTF* getBarLabel() const { return m_barLabel; }
    eng::Node* getBarFill() const { return m_fill; }
    CreateSimpleNamePanel* getMarkEditor() const { return m_editor; }

private:
    void dropEditor();

    KvButton* m_contribute = nullptr;
    KvButton* m_rename = nullptr;
    KvShadowLabel* m_mark = nullptr;
    eng::LabelTTF* m_barLabel = nullptr;
    eng::Node* m_fill = nullptr;
    CreateSimpleNamePanel* m_editor = nullptr; // retained while held
    std::string m_sending;
};

} // namespace Korvane
