// The founding window: a union name and a one-character mark typed in their own editors, the mark
// previewed on the first signet, and the founding request. The editors it opens are panels of the
// running scene; it holds a reference to each open one to know its OK button. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CreateUnionNamePanel;
class KvShadowLabel;

class CreateUnionPanel : public KvPanelV2, public KvTouchDelegate, public KvHttpPost1Delegate {
public:
    CreateUnionPanel() = default;
    ~CreateUnionPanel() override;

    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onHttpPostBack(PostInfo* info) override;

    // The typed texts; empty until an editor's OK set them (the labels show prompts until then).
    const std::string& getName() const { return m_name; }
    const std::string& getMark() const { return m_mark; }
    // Checks the texts as OK does and sends the founding request; the failure's key otherwise.
    const char* check() const;

    KvButton* getNameButton() const { return m_nameButton; }
    KvButton* getMarkButton() const { return m_markButton; }
    KvButton* getPreviewButton() const { return m_previewButton; }
    KvButton* getOkButton() const { return m_okButton; }
    KvButton* getCancelButton() const { return m_cancelButton; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getMarkLabel() const { return m_markLabel; }
    KvShadowLabel* getPreviewLabel() const { return m_previewLabel; }
    CreateUnionNamePanel* getNameEditor() const { return m_nameEditor; }
    CreateUnionNamePanel* getMarkEditor() const { return m_markEditor; }

private:
    void openEditor(bool mark);
    void dropEditor(CreateUnionNamePanel*& editor);

    std::string m_name;
    std::string m_mark;
    eng::LabelTTF* m_nameLabel = nullptr;         // descendant
    eng::LabelTTF* m_markLabel = nullptr;         // descendant
    KvShadowLabel* m_previewLabel = nullptr;      // descendant
    KvButton* m_nameButton = nullptr;             // descendant
    KvButton* m_markButton = nullptr;             // descendant
    KvButton* m_previewButton = nullptr;          // descendant
    KvButton* m_okButton = nullptr;               // descendant
    KvButton* m_cancelButton = nullptr;           // descendant
    CreateUnionNamePanel* m_nameEditor = nullptr; // retained while held
    CreateUnionNamePanel* m_markEditor = nullptr; // retained while held
};

} // namespace Korvane
