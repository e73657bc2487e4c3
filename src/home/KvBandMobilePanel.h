// Binding a mobile number, in two steps: the number (digits only), then the code texted to it.
// Nothing is sent: the kept number becomes the player state's mobile number and the delegate (not
// owned) hears of it. Owned by the running scene; main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBandMobileDelegate;
class KvTextField;

class KvBandMobilePanel : public KvPanelV2, public KvTextFieldDelegate {
public:
    static constexpr int kMaxDigits = 13;

    // Autoreleased; null when init fails.
    static KvBandMobilePanel* create();
    bool init() override;

    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;

    KvTextField* getField() const { return m_field; }
    eng::LabelTTF* getPrompt() const { return m_prompt; }
    KvButton* getNextButton() const { return m_nextButton; }
    KvButton* getOkButton() const { return m_okButton; }
    const std::string& getNumber() const { return m_number; }

    KvBandMobileDelegate* m_bandDelegate = nullptr; // not owned

private:
    KvBandMobilePanel() = default;
    void nextStep();
    void confirm();
    std::string typed() const;

    KvTextField* m_field = nullptr;    // child of the content
    eng::LabelTTF* m_prompt = nullptr; // child of the content
    KvButton* m_nextButton = nullptr;  // child of the content
    KvButton* m_okButton = nullptr;    // child of the content, hidden until the number is kept
    std::string m_number;
};

} // namespace Korvane
