// The one-line input dialog of the union windows (a union's name here; the mark and the heir's
// name in its subclasses). It only collects the text: its opener listens to the OK button, reads
// getString and closes it; Cancel closes it. Rises with the soft keyboard. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

#include <string>

namespace Korvane {

class KvTextField;

class CreateUnionNamePanel : public KvPanelV2, public KvTextFieldDelegate {
public:
    using KvPanelV2::init;
    bool init() override;
    void onExit() override;
    void onButtonClick(KvButton* button) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onLimitCount(KvTextField* field) override { (void)field; }
    void onBlur(KvTextField* field) override;
    void onKeyReturn(KvTextField* field) override;

    std::string getString() const;
    KvButton* getOkButton() const { return m_okButton; }
    KvButton* getCancelButton() const { return m_cancelButton; }
    KvTextField* getField() const { return m_field; }
    float getBoardHeight() const { return m_boardHeight; }

protected:
    // The dialog 250 wide: its box, the input box at inputY with a field of that many characters
    // and the two buttons. Captions are the caller's.
    bool build(const char* title, float height, float boxHeight, float inputY, int limit);
    // A caption of the union table centred at y.
    void caption(const char* key, float y, const eng::Color3B& color);

    KvButton* m_okButton = nullptr;     // descendant
    KvButton* m_cancelButton = nullptr; // descendant
    KvTextField* m_field = nullptr;     // descendant
    float m_boardHeight = 0;
};

} // namespace Korvane
