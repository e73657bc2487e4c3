// The game's message box: a framed box holding a content node, an optional title, an optional
// close button and a centred row of buttons, over the running scene or a given parent. A modal
// dialog darkens the window and takes every touch. The pressed button's index goes to the
// delegate (not retained), then the dialog closes itself; once closing, no button reports again.
// A dialog that leaves the scene while shown tells its delegate of the close once. Main thread.
#pragma once

#include "frame/KvEventObserver.h"
#include "frame/KvTouchResponder.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Geometry.h"
#include "engine/LayerColor.h"

#include <string>
#include <vector>

namespace Korvane {

class KvButton;
class KvStretchableImage;

// Height of the soft keyboard below the dialogs; nothing in the game sets it.
extern float g_keyboardHeight;

class KvDialog : public eng::LayerColor,
                 public KvButtonDelegate,
                 public KvTouchResponder,
                 public KvEventObserver {
public:
    static constexpr int kMessageBoxZOrder = 10002;
    static constexpr unsigned kKeyboardEvent = 6;

    // Every live dialog, in order of construction.
    static std::vector<KvDialog*> s_allDialogs;

    // The one-button form: an "Ok" button, the title when given, modal, at z-order 10002.
    static KvDialog* showMessageBox(const char* text, const char* title, KvDialogDelegate* delegate);
    // Lists of titles end with a null; a null first title gives no buttons. The first button is red.
    static KvDialog* dialogWithText(const char* text, const char* firstTitle, ...);
    static KvDialog* dialogWithContent(eng::Node* content, const char* firstTitle, ...);
    // The text on a "com_box.png" background at least 185 x 64.
    static eng::Node* dialogTextWithBackground(const char* text);
    static void visibleAllDialog(bool visible);

    KvDialog();
    ~KvDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Ready-made buttons, the list ending with a null.
    bool initWithContentButtons(eng::Node* content, KvButton* firstButton, ...);
    bool initWithTextButtons(const char* text, KvButton* firstButton, ...);
    bool initWithContent(eng::Node* content, const std::vector<KvButton*>& buttons);

    bool processSystemEvent(unsigned type, void* data) override;
    void onButtonClick(KvButton* button) override;

    void addTitle(const char* text);
    void addTitleContent(eng::Node* node);
    void showCloseButton();
    void setDefultButton(int index);
    void show(int z);
    void showModalDialog();
    void close();
    void delayClose(float seconds);
    // The button at index of the row was pressed (-1: the close button).
    void onButtonIndex(int index);

    void setDelegate(KvDialogDelegate* delegate) { m_delegate = delegate; }
    // Every live dialog reporting to the delegate reports to nobody from now on.
    static void forgetDelegate(const KvDialogDelegate* delegate);
    KvDialogDelegate* getDelegate() const { return m_delegate; }
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }
    bool isShown() const { return m_shown; }
    bool isClosing() const { return m_closing; }
    void setParentNode(eng::Node* parent) { m_parent = parent; }
    void setCloseOnClick(bool close) { m_closeOnClick = close; }
    const std::string& getText() const { return m_text; }
    const std::string& getTitle() const { return m_title; }
    const std::vector<std::string>& getButtonTitles() const { return m_buttonTitles; }
    const std::vector<KvButton*>& getButtons() const { return m_buttons; }
    KvButton* getCloseButton() const { return m_closeButton; }
    eng::Node* getBox() const { return m_box; }
    eng::Node* getContent() const { return m_content; }
    eng::Node* getTitleStrip() const { return m_titleStrip; }
    const eng::Size& getDialogSize() const { return m_size; }
    int getDefaultButton() const { return m_defaultButton; }

private:
    static KvDialog* withContent(eng::Node* content, std::string text,
                                 const std::vector<std::string>& titles);
    void place(bool animated);
    void clearButtonDelegates();

    std::vector<KvButton*> m_buttons; // descendants, left to right
    eng::Node* m_parent = nullptr;    // not retained; null: the running scene
    bool m_shown = false;
    eng::Node* m_content = nullptr;         // child of the box, may be null
    eng::Node* m_box = nullptr;             // child
    KvDialogDelegate* m_delegate = nullptr; // not owned
    bool m_modal = false;
    eng::Size m_size = eng::Size(250, 160);
    KvButton* m_closeButton = nullptr; // child of the box
    int m_defaultButton = 0;
    eng::Node* m_titleStrip = nullptr; // child of the box
    bool m_closeOnClick = true;
    KvStretchableImage* m_head = nullptr; // child of the box, made at the first show
    bool m_closing = false;
    std::string m_text;
    std::string m_title;
    std::vector<std::string> m_buttonTitles;
};

} // namespace Korvane
