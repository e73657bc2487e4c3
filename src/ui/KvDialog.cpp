// The message box.
#include "ui/KvDialog.h"

#include "frame/KvTextManage.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cstdarg>

namespace Korvane {

std::vector<KvDialog*> KvDialog::s_allDialogs;

KvDialog::KvDialog() {
    s_allDialogs.push_back(this);
}

KvDialog::~KvDialog() {
    auto it = std::find(s_allDialogs.begin(), s_allDialogs.end(), this);
    if (it != s_allDialogs.end()) s_allDialogs.erase(it);
}

bool KvDialog::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 255), win.width, win.height)) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    return true;
}

KvDialog* KvDialog::dialogWithText(const char* text, const char* firstTitle, ...) {
    auto* dialog = new KvDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    dialog->m_text = text ? text : "";
    eng::LabelTTF* label = eng::LabelTTF::create(dialog->m_text, "Arial", 14);
    label->setColor(eng::Color3B(243, 234, 160));
    label->setPosition(dialog->getContentSize().width / 2, dialog->getContentSize().height / 2);
    dialog->addChild(label);
    if (firstTitle) {
        dialog->m_buttonTitles.push_back(firstTitle);
        va_list args;
        va_start(args, firstTitle);
        while (const char* title = va_arg(args, const char*))
            dialog->m_buttonTitles.push_back(title);
        va_end(args);
    }
    return dialog;
}

KvDialog* KvDialog::showMessageBox(const char* text, const char* title, KvDialogDelegate* delegate) {
    const char* ok = KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "Ok");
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
    label->setColor(eng::Color3B(240, 167, 40));
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2 + 60);
    addChild(label);
}

void KvDialog::show(int z) {
    eng::Size win = eng::Director::instance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setOpacity(m_modal ? 120 : 0);
    eng::Node* parent = m_parent ? m_parent : eng::Director::instance()->getRunningScene();
    if (!parent) return;
    parent->addChild(this, z);
    m_shown = true;
}

void KvDialog::showModalDialog() {
    m_modal = true;
    show(10002);
}

void KvDialog::onButtonIndex(int index) {
    if (index >= static_cast<int>(m_buttonTitles.size())) return;
    // Kept alive through the delegate, which may drop the last other owner.
    retain();
    if (m_delegate) m_delegate->onDialogButtonClick(this, index);
    if (index == -1 || m_closeOnClick) close();
    release();
}

void KvDialog::close() {
    if (!getParent()) return;
    m_shown = false;
    retain();
    removeFromParentAndCleanup(true);
    KvDialogDelegate* delegate = m_delegate;
    m_delegate = nullptr;
    if (delegate) delegate->onDialogClose(this);
    release();
}

void KvDialog::onExit() {
    if (m_shown) {
        m_shown = false;
        KvDialogDelegate* delegate = m_delegate;
        m_delegate = nullptr;
        setTag(-1);
        if (delegate) delegate->onDialogClose(this);
        setVisible(false);
    }
    eng::LayerColor::onExit();
}

void KvDialog::onEnter() {
    eng::LayerColor::onEnter();
    // One that left the scene while shown goes away when it comes back.
    if (!isVisible() && !m_delegate)
        schedule([this](float) { removeFromParentAndCleanup(true); }, "removeLeftDialog", 0, 0, 0.05f);
}

} // namespace Korvane
