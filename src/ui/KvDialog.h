// The game's message box: a text, an optional title and a row of buttons over the running scene;
// the pressed button's index goes to the delegate, then the box closes itself. A dialog that leaves
// the scene while shown tells its delegate of the close once. Main thread only.
#pragma once

#include "ui/KvDialogDelegate.h"

#include "engine/LayerColor.h"

#include <string>
#include <vector>

namespace Korvane {

class KvDialog : public eng::LayerColor {
public:
    // Every live dialog, in order of construction.
    static std::vector<KvDialog*> s_allDialogs;

    // The one-button form: an "Ok" button, the title when given, modal, at z-order 10002.
    static KvDialog* showMessageBox(const char* text, const char* title, KvDialogDelegate* delegate);
    // A box of the text with one button per title (null ends the list); a null first title gives none.
    static KvDialog* dialogWithText(const char* text, const char* firstTitle, ...);

    KvDialog();
    ~KvDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addTitle(const char* text);
    void show(int z);
    void showModalDialog();
    void close();
    // The button at index of the row was pressed (-1: the close button).
    void onButtonIndex(int index);

    void setDelegate(KvDialogDelegate* delegate) { m_delegate = delegate; }
    KvDialogDelegate* getDelegate() const { return m_delegate; }
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }
    bool isShown() const { return m_shown; }
    void setParentNode(eng::Node* parent) { m_parent = parent; }
    const std::string& getText() const { return m_text; }
    const std::string& getTitle() const { return m_title; }
    const std::vector<std::string>& getButtonTitles() const { return m_buttonTitles; }
    void setCloseOnClick(bool close) { m_closeOnClick = close; }

private:
    eng::Node* m_parent = nullptr;
    bool m_shown = false;
    KvDialogDelegate* m_delegate = nullptr;
    bool m_modal = false;
    bool m_closeOnClick = true;
    std::string m_text;
    std::string m_title;
    std::vector<std::string> m_buttonTitles;
};

} // namespace Korvane
