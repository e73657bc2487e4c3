// The mail composer: a receiver line, a subject line and a body typed in a one-line strip and shown
// wrapped above it. Mode 1 sends a union mail to every member of the player's union; any other mode
// sends a mail to one player by name. The typed texts go to the server percent-encoded and whole.
// While the body has focus the form rises above the soft keyboard. Openers create it, call
// init(mode, name) and showInScene(true); a successful send closes it. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

#include <cstdint>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvClipLayer;
class KvTextField;

class UnionMailPanel : public KvPanelV2, public KvTextFieldDelegate, private KvHttpPost1Delegate {
public:
    static constexpr int kUnionMode = 1;
    static constexpr int kFriendMode = 2;
    static constexpr int kMailWindowMode = 3;
    static constexpr int kNameLimit = 20;
    static constexpr int kSubjectLimit = 20;
    static constexpr int kBodyLimit = 250;

    // Autoreleased and initialised; null when init fails. `name` may be null.
    static UnionMailPanel* create(int mode, const char* name);

    UnionMailPanel() = default;
    ~UnionMailPanel() override;

    void onButtonClick(KvButton* button) override;
    void onKeyReturn(KvTextField* field) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onTextChanged(KvTextField* field) override;
    void onLimitCount(KvTextField* field) override;
    void onFocus(KvTextField* field) override;
    void onBlur(KvTextField* field) override;
    void onHttpPostBack(PostInfo* info) override;
    // Builds the form; false when the panel base fails. A given name (also an empty one) fills the
    // receiver; in mode 1 the receiver cannot be changed and, without a name, reads "union_53".
    virtual bool init(int mode, const char* name);

    void onResetClick();
    void onSendClick();

    KvTextField* getReceiverField() const { return m_receiver; }
    KvTextField* getSubjectField() const { return m_subject; }
    KvTextField* getBodyField() const { return m_body; }
    eng::Node* getEditStrip() const { return m_editStrip; }
    eng::Node* getBodyBox() const { return m_bodyBox; }
    eng::Node* getFrameBox() const { return m_frameBox; }
    KvButton* getResetButton() const { return m_resetButton; }
    KvButton* getSendButton() const { return m_sendButton; }
    eng::LabelTTF* getBodyLabel() const { return m_bodyLabel; }
    KvClipLayer* getBodyClip() const { return m_bodyClip; }
    std::int32_t getMode() const { return m_mode; }
    float getRestingHeight() const { return m_restingHeight; }

private:
    using KvPanelV2::init;
    // The body box at the height (and y), the body clip and label following it.
    void setBodyBoxHeight(float height);
    void setRestLayout();
    void setEditLayout();

    KvTextField* m_receiver = nullptr;    // descendant
    KvTextField* m_subject = nullptr;     // descendant
    KvTextField* m_body = nullptr;        // descendant
    eng::Node* m_editStrip = nullptr;     // descendant
    eng::Node* m_bodyBox = nullptr;       // descendant
    eng::Node* m_frameBox = nullptr;      // descendant
    KvButton* m_resetButton = nullptr;    // descendant
    KvButton* m_sendButton = nullptr;     // descendant
    eng::LabelTTF* m_bodyLabel = nullptr; // child of the body clip
    KvClipLayer* m_bodyClip = nullptr;    // child of the body box
    std::int32_t m_mode = 0;
    float m_restingHeight = 0;
};

} // namespace Korvane
