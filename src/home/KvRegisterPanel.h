// The account registration form, opened from the account form: account and password, reset and
// register. Registering sends command 305 and answers with the dialog of the reply's code; on
// success the confirmed dialog hands account and password to the listener (not owned) and closes
// the form. Owned by the running scene; a reply after it closed reaches nobody. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvTextFieldDelegate.h"

#include <string>

namespace eng {
class Node;
}

namespace Korvane {

class KvRegisterOverDelegate;
class KvTextField;

class KvRegisterPanel : public KvDialogPanel,
                        public KvTextFieldDelegate,
                        public KvHttpPost1Delegate,
                        public KvDialogDelegate {
public:
    static constexpr int kMaxChars = 20;
    static constexpr int kSuccessTag = 0;

    // Autoreleased; null when init fails.
    static KvRegisterPanel* create();
    // The text key of a reply code of the "login_CN.json" table, null for a code outside it.
    static const char* codeText(int code);
    ~KvRegisterPanel() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onDialogClose(KvDialog* dialog) override;
    // The text with an "Ok" button at z-order 10002, listened to when listen is set.
    KvDialog* setDialogString(const char* text, bool listen);

    KvTextField* getAccountField() const { return m_accountField; }
    KvTextField* getPasswordField() const { return m_passwordField; }
    KvButton* getResetButton() const { return m_resetButton; }
    KvButton* getRegisterButton() const { return m_registerButton; }

    KvRegisterOverDelegate* m_registerDelegate = nullptr; // not owned

private:
    KvRegisterPanel() = default;
    void closeKeyboards();
    void submit();

    eng::Node* m_inputBox = nullptr;        // child
    KvTextField* m_accountField = nullptr;  // child of the input box
    KvTextField* m_passwordField = nullptr; // child of the input box
    KvButton* m_resetButton = nullptr;      // child
    KvButton* m_registerButton = nullptr;   // child
    KvDialog* m_listened = nullptr;         // not owned; the success dialog while it is open
};

} // namespace Korvane
