// The announcement editor: a 50-character line typed below a wrapped preview; saving sets the
// union model's announcement and tells its listener. Rises and shrinks its box while typing.
// Leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvClipLayer;
class KvStretchableImage;

class FixDescPanel : public KvPanelV2, public KvTextFieldDelegate, public KvHttpPost1Delegate {
public:
    ~FixDescPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onExit() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onKeyReturn(KvTextField* field) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onTextChanged(KvTextField* field) override;
    void onLimitCount(KvTextField* field) override { (void)field; }
    void onFocus(KvTextField* field) override;
    void onBlur(KvTextField* field) override;

    std::string getText() const;
    KvTextField* getField() const { return m_field; }
    KvButton* getResetButton() const { return m_reset; }
    KvButton* getOkButton() const { return m_ok; }
    eng::LabelTTF* getPreview() const { return m_preview; }
    eng::Node* getDescBox() const { return m_box; }
    eng::Node* getInputBackground() const { return m_inputBg; }

private:
    // Typing (raised, small box) or resting.
    void setEditing(bool editing);

    KvTextField* m_field = nullptr;
    eng::Node* m_inputBg = nullptr;
    eng::Node* m_box = nullptr;
    KvButton* m_reset = nullptr;
    KvButton* m_ok = nullptr;
    eng::LabelTTF* m_preview = nullptr;
    KvClipLayer* m_clip = nullptr;
    float m_restY = 0;
    float m_boxWidth = 0;
    std::string m_sent;
};

} // namespace Korvane
