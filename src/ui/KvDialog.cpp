// The message box: construction of box, content, title strip and button row; show, close and the
// guards that keep a closing dialog from reporting twice.
#include "ui/KvDialog.h"

#include "frame/KvColors.h"
#include "frame/KvEventCenter.h"
#include "frame/KvTextManage.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTable.h"
#include "ui/KvTableCell.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace Korvane {

// Builds a message box, shows it and carries it through to a single close report. The factories
// and init variants all end in initWithContent, which must run before show because it creates the
// box and computes m_size. show attaches the dialog and hooks up its buttons; a press then runs
// through onButtonClick and onButtonIndex to the delegate and on to close. close and onExit share
// m_shown and m_delegate, so whichever comes first makes the report and the other stays silent.
float g_keyboardHeight = 0;
// Bare pointers that keep no dialog alive: the constructor adds each one and the destructor takes
// it out.
std::vector<KvDialog*> KvDialog::s_allDialogs;

namespace {

constexpr KvButtonStyle kPlainStyle = 5;
constexpr KvButtonStyle kRedStyle = 0x10005;
constexpr float kStripHeight = 35;

// A stretched frame, or an empty node of the size when the picture is missing.
eng::Node* framedNode(const char* frameName, const eng::Size& size) {
    eng::Node* node = nullptr;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(frameName))
        node = KvStretchableImage::stretchableImage(frame, false);
    if (!node) node = eng::Node::create();
    node->setContentSize(size);
    return node;
}

// A null first title returns before va_arg is used, since the caller may have passed nothing after
// it. Otherwise the closing null is required, or the loop reads past the arguments.
std::vector<std::string> titlesFrom(const char* first, va_list args) {
    std::vector<std::string> titles;
    if (!first) return titles;
    titles.push_back(first);
    while (const char* title = va_arg(args, const char*))
        titles.push_back(title);
    return titles;
}

std::vector<KvButton*> buttonsFrom(KvButton* first, va_list args) {
    std::vector<KvButton*> buttons;
    if (!first) return buttons;
    buttons.push_back(first);
    while (KvButton* button = va_arg(args, KvButton*))
        buttons.push_back(button);
    return buttons;
}

} // namespace

KvDialog::KvDialog() : KvTouchResponder(this) {
    s_allDialogs.push_back(this);
}

KvDialog::~KvDialog() {
    auto it = std::find(s_allDialogs.begin(), s_allDialogs.end(), this);
    if (it != s_allDialogs.end()) s_allDialogs.erase(it);
    KvEventCenter::removeEventObserver(~0u, this);
    setIsTouchEnable(false);
}

// m_delegate is a bare pointer, so a delegate that may die before its dialogs has to call this
// first.
void KvDialog::forgetDelegate(const KvDialogDelegate* delegate) {
    for (KvDialog* dialog : s_allDialogs)
        if (dialog->m_delegate == delegate) dialog->m_delegate = nullptr;
}

// The layer starts as a window-sized black veil anchored at its centre; show makes it transparent
// and place gives it its final size.
bool KvDialog::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 255), win.width, win.height)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    return true;
}

eng::Node* KvDialog::dialogTextWithBackground(const char* text) {
    eng::LabelTTF* label = eng::LabelTTF::create(text ? text : "", "Arial", 14);
    label->setColor(kColorPale);
    const eng::Size& words = label->getContentSize();
    // The text gets 12 units of margin on each side once it outgrows the minimum: a 200 x 30 text
    // gives a 224 x 64 background.
    eng::Node* background = framedNode(
        "com_box.png", eng::Size(std::max(185.0f, words.width + 24), std::max(64.0f, words.height + 24)));
    label->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    background->addChild(label);
    return background;
}

KvDialog* KvDialog::withContent(eng::Node* content, std::string text,
                                const std::vector<std::string>& titles) {
    std::vector<KvButton*> buttons;
    // Red for index 0 matches the initial m_defaultButton, which setDefultButton later relies on
    // to find the button to turn plain.
    for (std::size_t i = 0; i < titles.size(); ++i)
        buttons.push_back(KvButton::getCommonButtonV2(titles[i].c_str(), i == 0 ? kRedStyle : kPlainStyle,
                                                      "com_click.wav"));
    auto* dialog = new KvDialog();
    if (!eng::finishCreate(dialog, dialog->initWithContent(content, buttons))) return nullptr;
    dialog->m_text = std::move(text);
    dialog->m_buttonTitles = titles;
    return dialog;
}

KvDialog* KvDialog::dialogWithText(const char* text, const char* firstTitle, ...) {
    va_list args;
    va_start(args, firstTitle);
    std::vector<std::string> titles = titlesFrom(firstTitle, args);
    va_end(args);
    return withContent(dialogTextWithBackground(text), text ? text : "", titles);
}

KvDialog* KvDialog::dialogWithContent(eng::Node* content, const char* firstTitle, ...) {
    va_list args;
    va_start(args, firstTitle);
    std::vector<std::string> titles = titlesFrom(firstTitle, args);
    va_end(args);
    return withContent(content, "", titles);
}

bool KvDialog::initWithContentButtons(eng::Node* content, KvButton* firstButton, ...) {
    va_list args;
    va_start(args, firstButton);
    std::vector<KvButton*> buttons = buttonsFrom(firstButton, args);
    va_end(args);
    return initWithContent(content, buttons);
}

bool KvDialog::initWithTextButtons(const char* text, KvButton* firstButton, ...) {
    va_list args;
    va_start(args, firstButton);
    std::vector<KvButton*> buttons = buttonsFrom(firstButton, args);
    va_end(args);
    m_text = text ? text : "";
    return initWithContent(dialogTextWithBackground(text), buttons);
}

// The common end of every way to build a dialog. Null buttons are skipped, and content may be
// null, in which case a 320 x 150 area is reserved for it.
bool KvDialog::initWithContent(eng::Node* content, const std::vector<KvButton*>& buttons) {
    if (!init()) return false;
    // Keyboard events reach processSystemEvent, which places the dialog again.
    KvEventCenter::addEventObserver(kKeyboardEvent, this);
    eng::Size boxSize =
        content ? eng::Size(content->getContentSize().width + 16, content->getContentSize().height + 16)
                : eng::Size(320 + 16, 150 + 16);
    m_box = framedNode("com_tip_body.png", boxSize);
    m_box->ignoreAnchorPointForPosition(false);
    m_box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_titleStrip = eng::Node::create();
    m_titleStrip->ignoreAnchorPointForPosition(false);
    m_titleStrip->setAnchorPoint(eng::Point(0.5f, 1));
    // One unit wide is enough, as the title is centred on the strip and may extend past both
    // sides.
    m_titleStrip->setContentSize(eng::Size(1, kStripHeight));
    m_box->addChild(m_titleStrip);

    std::vector<KvButton*> row;
    for (KvButton* button : buttons)
        if (button) row.push_back(button);
    if (!row.empty()) {
        // The first button sets the cell size for the whole row, so larger buttons after it are
        // not measured.
        const eng::Size first = row[0]->getContentSize();
        const eng::Size cell(first.width + 20, first.height);
        KvTable* table = KvTable::create();
        table->initWithColumnsRows(static_cast<unsigned>(row.size()), 1, cell.width, cell.height, 0);
        table->ignoreAnchorPointForPosition(false);
        table->setAnchorPoint(eng::Point(0.5f, 0));
        for (KvButton* button : row) {
            m_buttons.push_back(button);
            table->appendNode(button, KvTableCell::kHCenter | KvTableCell::kVCenter);
        }
        // The row can only widen the box; a narrow row leaves the width set by the content.
        const float needed = std::floor(table->getContentSize().width + 16);
        if (needed > boxSize.width) boxSize.width = needed;
        boxSize.height += first.height + 12;
        m_box->setContentSize(boxSize);
        table->setPosition(boxSize.width / 2, 12);
        m_box->addChild(table);
    }
    // m_size includes the title strip, while the box itself gets this full size only in place.
    // Content of 200 x 100 with a row of buttons 30 high gives 116 + 42 + 35 = 193 in height.
    m_size = eng::Size(boxSize.width, boxSize.height + kStripHeight);
    m_content = content;
    if (m_content) {
        m_content->ignoreAnchorPointForPosition(false);
        m_content->setAnchorPoint(eng::Point(0.5f, 1));
        m_box->addChild(m_content);
    }
    m_titleStrip->setPosition(m_size.width / 2, m_size.height);
    addChild(m_box);
    return true;
}

// The delegate may be null; the button then just closes the dialog. Delegate and title are set
// before showing, so both are ready when the dialog appears.
KvDialog* KvDialog::showMessageBox(const char* text, const char* title, KvDialogDelegate* delegate) {
    const char* ok = commonText("Ok");
    KvDialog* dialog = dialogWithText(text, ok, nullptr);
    if (!dialog) return nullptr;
    if (delegate) dialog->setDelegate(delegate);
    if (title) dialog->addTitle(title);
    dialog->showModalDialog();
    return dialog;
}

void KvDialog::addTitle(const char* text) {
    m_title = text ? text : "";
    eng::LabelTTF* label = eng::LabelTTF::create(m_title, "Arial", 14);
    label->setColor(kColorGold);
    addTitleContent(label);
}

// Does nothing until initWithContent has made the strip. Nodes added earlier stay, so a second
// title is laid over the first.
void KvDialog::addTitleContent(eng::Node* node) {
    if (!node || !m_titleStrip) return;
    node->setPosition(m_titleStrip->getContentSize().width / 2, m_titleStrip->getContentSize().height / 2);
    m_titleStrip->addChild(node);
}

// Needs the box and the final m_size, so it comes after initWithContent; repeated calls change
// nothing. The high z-order keeps the button above the content.
void KvDialog::showCloseButton() {
    if (m_closeButton || !m_box) return;
    m_closeButton = KvButton::buttonWithImages("com_dialog_close_up.png", "com_dialog_close_down.png",
                                               "com_dialog_close_disable.png", "com_click.wav");
    if (!m_closeButton) return;
    m_closeButton->m_delegate = this;
    m_closeButton->ignoreAnchorPointForPosition(false);
    m_closeButton->setAnchorPoint(eng::Point(1, 1));
    m_closeButton->setPosition(m_size.width - 5, m_size.height - 4);
    m_box->addChild(m_closeButton, 10000);
}

void KvDialog::setDefultButton(int index) {
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return;
    // The old button turns plain before the new one turns red, so choosing the current default
    // again leaves it red.
    if (m_defaultButton >= 0 && m_defaultButton < static_cast<int>(m_buttons.size()))
        m_buttons[m_defaultButton]->setStyle(kPlainStyle);
    m_buttons[index]->setStyle(kRedStyle);
    m_defaultButton = index;
}

// Centres the dialog in the part of the window above the keyboard. If it is taller than that part,
// it is raised so that its bottom rests on the keyboard's edge and the surplus goes over the top.
// With a window 480 high, a keyboard of 200 and a dialog of 340, v is 280 and excess 30; the modal
// box centre is then at 170 within the veil and its bottom at 0.
void KvDialog::place(bool animated) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    const float v = win.height - g_keyboardHeight;
    const float excess = m_size.height > v ? (m_size.height - v) / 2 : 0;
    if (m_modal) {
        setPosition(win.width / 2, g_keyboardHeight + v / 2);
        // The fade starts from the opacity 0 that show has just set, and stops at 120 of 255, so
        // the scene stays visible behind the box.
        if (animated) runAction(eng::FadeTo::create(0.15f, 120));
        if (m_box) {
            m_box->setContentSize(m_size);
            m_box->setPosition(win.width / 2, v / 2 + excess);
        }
        if (animated) {
            setContentSize(eng::Size(win.width, v));
        } else {
            // The keyboard moved: the veil hangs from the top of the window over the visible part.
            setContentSize(eng::Size(win.width, v));
            setAnchorPoint(eng::Point(0.5f, 1));
            setPosition(win.width / 2, win.height);
        }
    } else {
        // Here the layer itself shrinks to the dialog's size. No fade runs, so it keeps opacity 0
        // and darkens nothing.
        setPosition(win.width / 2, g_keyboardHeight + v / 2 + excess);
        setContentSize(m_size);
        if (m_box) {
            m_box->setContentSize(m_size);
            m_box->setPosition(m_size.width / 2, m_size.height / 2);
        }
    }
}

void KvDialog::show(int z) {
    // Done at show time, which also replaces any delegate that ready-made buttons brought along.
    for (KvButton* button : m_buttons)
        button->m_delegate = this;
    if (m_closeButton) m_closeButton->m_delegate = this;
    setOpacity(0);
    // Must come before the head is made, because the head takes its width and position from the
    // box size set here.
    place(true);
    if (m_box && !m_head) {
        if (eng::SpriteFrame* frame =
                eng::SpriteFrameCache::instance()->spriteFrameByName("com_dialog_head.png")) {
            m_head = KvStretchableImage::stretchableImage(frame, false);
            if (m_head) {
                m_head->ignoreAnchorPointForPosition(false);
                m_head->setAnchorPoint(eng::Point(0.5f, 1));
                m_head->setContentSize(
                    eng::Size(m_box->getContentSize().width, m_head->getContentSize().height));
                m_head->setPosition(m_box->getContentSize().width / 2, m_box->getContentSize().height);
                m_box->addChild(m_head, -1);
            }
        }
    }
    // The content hangs by its top edge below the strip and an 8 unit margin: at a height of 193
    // its top is at 150.
    if (m_content) m_content->setPosition(m_size.width / 2, m_size.height - 8 - kStripHeight);
    setIsTouchEnable(m_modal);
    eng::Node* parent = m_parent ? m_parent : eng::Director::instance()->getRunningScene();
    // With neither a given parent nor a running scene the dialog stays unattached and m_shown
    // stays false, so onExit has nothing to report.
    if (!parent) return;
    parent->addChild(this, z);
    // For a modal dialog only the box is animated, while the veil keeps to its own fade.
    KvAnimationPlayer::sharedAnimationPlayer()->dialogShow(m_modal && m_box ? m_box : this);
    m_shown = true;
}

void KvDialog::showModalDialog() {
    // Has to be set before show, which picks the placement, touch handling and animated node by
    // it.
    m_modal = true;
    show(kMessageBoxZOrder);
}

void KvDialog::onButtonClick(KvButton* button) {
    if (!button || m_closing) return;
    if (button == m_closeButton) {
        onButtonIndex(-1);
        return;
    }
    // The position in m_buttons is the index reported; a button found in neither place is ignored.
    auto it = std::find(m_buttons.begin(), m_buttons.end(), button);
    if (it != m_buttons.end()) onButtonIndex(static_cast<int>(it - m_buttons.begin()));
}

void KvDialog::onButtonIndex(int index) {
    // A closing dialog reports nothing more: its close animation still shows the buttons.
    if (m_closing || index < -1) return;
    // Ready-made buttons come without titles, so the larger of the two counts is the limit.
    if (index >= 0 && index >= static_cast<int>(std::max(m_buttons.size(), m_buttonTitles.size()))) return;
    // Kept alive through the delegate, which may drop the last other owner.
    retain();
    if (m_delegate) m_delegate->onDialogButtonClick(this, index);
    // The close button closes the dialog even when m_closeOnClick is false. If the delegate has
    // already called close, the call here stops at its m_closing test.
    if (index == -1 || m_closeOnClick) close();
    release();
}

void KvDialog::clearButtonDelegates() {
    for (KvButton* button : m_buttons)
        button->m_delegate = nullptr;
    if (m_closeButton) m_closeButton->m_delegate = nullptr;
}

// Works once per dialog: m_closing is not reset, so a closed dialog reports no more clicks. One
// without a parent only has its buttons disconnected and sends no close report.
void KvDialog::close() {
    clearButtonDelegates();
    if (m_closing || !getParent()) return;
    m_closing = true;
    // Cleared before the animation and the callback, so that leaving the scene afterwards does not
    // make onExit report the close again.
    m_shown = false;
    setIsTouchEnable(false);
    retain();
    KvAnimationPlayer::sharedAnimationPlayer()->dialogClose(this);
    KvDialogDelegate* delegate = m_delegate;
    // Cleared before the call, so nothing the delegate does inside it can lead to a second report.
    m_delegate = nullptr;
    if (delegate) delegate->onDialogClose(this);
    release();
}

// Ends in the ordinary close, so a dialog that is already closing when the time is up is left
// alone.
void KvDialog::delayClose(float seconds) {
    runAction(
        eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create([this] { close(); })}));
}

void KvDialog::visibleAllDialog(bool visible) {
    for (KvDialog* dialog : s_allDialogs)
        dialog->setVisible(visible);
}

bool KvDialog::processSystemEvent(unsigned type, void* data) {
    (void)data;
    // Places without animation, so a keyboard change starts no new fade.
    if (type == kKeyboardEvent) place(false);
    return false;
}

void KvDialog::onExit() {
    // Still true only if the dialog leaves the scene without close, for example when its parent is
    // removed. The delegate is then told here, and the dialog is hidden as a mark for onEnter.
    if (m_shown) {
        m_shown = false;
        KvDialogDelegate* delegate = m_delegate;
        m_delegate = nullptr;
        setTag(-1);
        retain();
        if (delegate) delegate->onDialogClose(this);
        release();
        setVisible(false);
    }
    eng::LayerColor::onExit();
}

// Invisible and without a delegate is the state onExit leaves behind. The removal is scheduled
// rather than done at once, so the node is not taken from its parent while still entering.
void KvDialog::onEnter() {
    eng::LayerColor::onEnter();
    // One that left the scene while shown goes away when it comes back.
    if (!isVisible() && !m_delegate)
        schedule([this](float) { removeFromParentAndCleanup(true); }, "removeLeftDialog", 0, 0, 0.05f);
}

} // namespace Korvane
