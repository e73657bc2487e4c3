// Changing the password: the old and the new one, masked unless the show box is checked. The
// typed passwords are neither sent, kept nor shown anywhere else; the delegate (not owned) only
// hears that the form was filled. Owned by the running scene; main thread only.
#pragma once

#include "ui/KvCheckBoxDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

namespace Korvane {

class KvCheckBox;
class KvMdCodeDelegate;
class KvTextField;

class KvMdCodePanel : public KvPanelV2, public KvTextFieldDelegate, public KvCheckBoxDelegate {
public:
    static constexpr int kMaxChars = 20;

    // Autoreleased; null when init fails.
    static KvMdCodePanel* create();
    ~KvMdCodePanel() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onCheckChange(KvCheckBox* box) override;
    void onKeyReturn(KvTextField* field) override;

    KvTextField* getOldField() const { return m_oldField; }
    KvTextField* getNewField() const { return m_newField; }
    KvCheckBox* getShowBox() const { return m_showBox; }
    KvButton* getModifyButton() const { return m_modifyButton; }

    KvMdCodeDelegate* m_codeDelegate = nullptr; // not owned

private:
    KvMdCodePanel() = default;
    void closeKeyboards();
    KvTextField* makeField(const char* labelKey, float y);

    KvTextField* m_oldField = nullptr;  // child of the content
    KvTextField* m_newField = nullptr;  // child of the content
    KvCheckBox* m_showBox = nullptr;    // child of the content
    KvButton* m_modifyButton = nullptr; // child of the content
};

} // namespace Korvane
