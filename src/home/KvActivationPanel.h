// Role creation on the login road: the player types or draws a random name, the panel sends
// command 76, and after a short countdown tells its delegate (the login panel) `onActiveSuc(true)`,
// which runs the passport login again. Closing it tells `onActiveSuc(false)`. Owned by the running
// scene; main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

#include <cstdint>
#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvActivationPanelDelegate;
class KvTextField;

class KvActivationPanel : public KvPanelV2, public KvTextFieldDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kCreateCmd = commandId(KvCommand::UserDoActivation);
    static constexpr int kMaxNameChars = 20;
    static constexpr std::int32_t kCountdown = 5;

    static KvActivationPanel* create();
    bool init() override;
    ~KvActivationPanel() override;

    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onLimitCount(KvTextField* field) override;
    void onBlur(KvTextField* field) override;
    void onKeyReturn(KvTextField* field) override;
    void onHttpPostBack(PostInfo* info) override;
    void active(float dt);

    // A random name part: the content of the name_wareroom row with an id between low and high.
    static std::string RandName(int low, int high);
    // "<package>_<version>" without "com.lumvarex.".
    static std::string originText();

    KvButton* getCreateButton() const { return m_createButton; }
    KvButton* getRandomButton() const { return m_randomButton; }
    KvTextField* getNameField() const { return m_nameField; }
    eng::LabelTTF* getCountdownLabel() const { return m_countdownLabel; }
    std::int32_t getCountdown() const { return m_countdown; }

    KvActivationPanelDelegate* m_activationDelegate = nullptr; // not owned

private:
    KvActivationPanel() = default;
    void closeKeyboard();
    std::string typedName() const;

    KvButton* m_createButton = nullptr;        // child
    KvButton* m_randomButton = nullptr;        // child of the background
    KvTextField* m_nameField = nullptr;        // child of the background
    eng::LabelTTF* m_countdownLabel = nullptr; // child
    std::int32_t m_countdown = 0;
};

} // namespace Korvane
