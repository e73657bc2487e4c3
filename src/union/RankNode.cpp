// A rankings tab: frame, paging and jumping.
#include "union/RankNode.h"

#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

// Lays out a rankings tab and runs its paging. init() must succeed before anything else is called,
// because the other methods use the controls it makes without checking most of them. The buttons
// and the page field both end in a new m_currentPage followed by getPage(), which the derived
// class implements as a request. Its reply comes back through showPage(), which stores the page
// count and lets refreshBtn() bring the label and arrows into line.
constexpr int kReturnKeyType = 4;
constexpr int kKeyboardType = 4;

// A missing frame gives a substitute sprite, so callers can place the result without a null check.
KvSprite* picture(const char* name) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(name);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

void addBox(eng::Node* parent, const char* frame, const eng::Size& size, const eng::Point& anchor,
            const eng::Point& at) {
    eng::Node* box = KvStretchableImage::boxOfFrame(frame, size);
    box->setAnchorPoint(anchor);
    box->setPosition(at);
    parent->addChild(box);
}

} // namespace

// The field keeps a bare pointer to this tab, so it is cleared in case the field outlives the tab.
// The field is null when init() failed before making it.
RankNode::~RankNode() {
    if (m_pageField) m_pageField->m_delegate = nullptr;
}

// The label sits at the middle of the 102 by 28 face: 51, 14. Null means the button could not be
// made, and init() then fails.
KvButton* RankNode::pageTextButton(const char* key) {
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(102, 28));
    eng::LabelTTF* label = eng::LabelTTF::create(commonText(key), "Arial", 10);
    label->setColor(kColorPale);
    label->setPosition(51, 14);
    face->addChild(label);
    KvButton* button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!button) return nullptr;
    button->m_scaleOnPress = true;
    button->m_delegate = this;
    return button;
}

bool RankNode::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    m_width = size.width;
    const float w = m_width;
    m_pageSize = 5;
    setContentSize(size);
    addBox(this, "com_dialog_body.png", eng::Size(472, 261), eng::Point(0.5f, 1), eng::Point(w / 2, 260));
    addBox(this, "com_box.png", eng::Size(462, 251), eng::Point(0.5f, 1), eng::Point(w / 2, 255));
    addBox(this, "com_dialog_head.png", eng::Size(462, 24), eng::Point(0.5f, 1), eng::Point(w / 2, 255));
    // This box spans y 56 to 228. The list hangs from 229, so its five rows of texts, at 229 - 17
    // = 212 down to 212 - 4 * 36 = 68, fall inside it.
    addBox(this, "com_box.png", eng::Size(420, 172), eng::Point(0.5f, 0), eng::Point(w / 2, 56));

    m_ownPlaceLabel = eng::LabelTTF::create("", "Arial", 10);
    m_ownPlaceLabel->setColor(kColorPale);
    m_ownPlaceLabel->setHorizontalAlignment(eng::TextHAlignment::Left);
    m_ownPlaceLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_ownPlaceLabel->setPosition(w / 2 + 40, 45);
    addChild(m_ownPlaceLabel, 1);

    // The paging controls share one parent so that onBoardChanged() can lift them with a single
    // move. The arrows belong to the tab itself and don't rise with it.
    m_pagingBar = eng::Node::create();
    addChild(m_pagingBar, 10);
    KvSprite* input = picture("top_input.png");
    input->setAnchorPoint(eng::Point(0.5f, 0));
    input->setPosition(w / 2, 4);
    m_pagingBar->addChild(input);
    m_firstButton = pageTextButton("Home_Page");
    m_lastButton = pageTextButton("End_Page");
    m_jumpButton = KvButton::getCommonButtonV2(commonText("Jump"), 0x10002, "com_click.wav");
    // Checked before the first use; on failure the half-built tab is left to the caller to
    // release.
    if (!m_firstButton || !m_lastButton || !m_jumpButton) return false;
    m_firstButton->setPosition(w / 2 - 182, 18);
    m_lastButton->setPosition(w / 2 + 25, 18);
    m_jumpButton->setPosition(w / 2 + 196, 18);
    // pageTextButton() has already set the delegate of the other two buttons.
    m_jumpButton->m_delegate = this;
    for (KvButton* button : {m_firstButton, m_lastButton, m_jumpButton})
        m_pagingBar->addChild(button, 1);
    m_pageLabel = eng::LabelTTF::create("1 / 1", "Arial", 10);
    m_pageLabel->setColor(kColorPale);
    m_pageLabel->setPosition(w / 2 - 75, 18);
    m_pagingBar->addChild(m_pageLabel, 1);

    m_pageField = KvTextField::create(15);
    if (!m_pageField) return false;
    m_pageField->setBackgTrans(true);
    m_pageField->setContentSize(eng::Size(72, 20));
    m_pageField->setColor(eng::Color3B::WHITE);
    m_pageField->ignoreAnchorPointForPosition(false);
    m_pageField->setAnchorPoint(eng::Point(0, 0.5f));
    m_pageField->setPosition(w / 2 + 88, 16);
    m_pageField->m_delegate = this;
    m_pageField->setKeyboardType(kKeyboardType);
    if (KvTextInput* text = m_pageField->getInput()) {
        // Ten characters leave room for numbers beyond the range of an int, which findHandler()
        // has to cope with.
        text->m_maxChars = kPageFieldLimit;
        text->m_returnKeyType = kReturnKeyType;
        text->setText("");
    }
    m_pagingBar->addChild(m_pageField, 1);

    m_prevButton =
        KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_nextButton =
        KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_prevButton || !m_nextButton) return false;
    m_prevButton->setPosition(22, 141);
    m_nextButton->setPosition(w - 22, 141);
    // Both arrows use the same picture; the negative scale mirrors it for the right-hand side.
    m_nextButton->setScaleX(-1);
    for (KvButton* button : {m_prevButton, m_nextButton}) {
        button->m_scaleOnPress = true;
        button->m_delegate = this;
        addChild(button, 10);
    }
    // The state must be set before refreshBtn() reads it. At page 1 of 1 both arrows stay hidden
    // until a reply brings the real count.
    m_currentPage = 1;
    m_pageCount = 1;
    refreshBtn();
    return true;
}

void RankNode::addKindParts(const char* title, const char* caption, eng::Node* list) {
    KvSprite* head = picture(title);
    head->setPosition(m_width / 2, 241);
    addChild(head, 1);
    KvSprite* own = picture(caption);
    own->setAnchorPoint(eng::Point(1, 0.5f));
    // The caption's right edge is at the middle + 32 and the own place starts at the middle + 40,
    // which leaves a gap of 8 on the same line.
    own->setPosition(m_width / 2 + 32, 45);
    addChild(own, 1);
    if (!list) return;
    list->setPosition(m_width / 2 - 204, 229);
    addChild(list, 2);
}

void RankNode::refreshBtn() {
    // An empty ranking may report 0 pages; it is then shown as "1 / 1" with both arrows hidden.
    if (m_pageCount <= 0) m_pageCount = 1;
    if (m_currentPage <= 0) m_currentPage = 1;
    m_nextButton->setVisible(m_currentPage != m_pageCount);
    m_prevButton->setVisible(m_currentPage != 1);
    m_pageLabel->setString(KvString::format("%d / %d", m_currentPage, m_pageCount)->getCString());
}

void RankNode::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_jumpButton) return findHandler();
    // The page stays as it is when a button has nowhere to go, such as the last-page button on
    // page 3 of 3, and then no request is sent.
    int page = m_currentPage;
    if (button == m_prevButton && m_currentPage >= 2)
        page = m_currentPage - 1;
    else if (button == m_nextButton && m_currentPage < m_pageCount)
        page = m_currentPage + 1;
    else if (button == m_firstButton && m_currentPage != 1)
        page = 1;
    else if (button == m_lastButton && m_currentPage != m_pageCount)
        page = m_pageCount;
    if (page == m_currentPage) return;
    // The new page is stored first because getPage() reads it for the request. The label moves on
    // at once, without waiting for the reply.
    m_currentPage = page;
    getPage();
    refreshBtn();
}

void RankNode::findHandler() {
    const char* typed = m_pageField->getString();
    // Bounded: ten or more digits must not wrap round into a page that looks valid.
    const int n = replyToInt(typed ? typed : "");
    if (n == m_currentPage) return;
    // std::clamp needs its upper bound to be no less than its lower one, hence the inner max. With
    // 5 pages, 99 becomes 5 and 0 becomes 1.
    const int target = std::clamp(n, 1, std::max(1, m_pageCount));
    if (n < 1 || n > m_pageCount) {
        if (KvDialog* dialog = KvDialog::dialogWithText(
                KvTextManage::instance()->get("rank_CN.json", "rank_2"), commonText("Ok"), nullptr))
            dialog->showModalDialog();
    }
    // The field is rewritten with the page really requested, so after a typed 99 it reads "5".
    if (KvTextInput* text = m_pageField->getInput())
        text->setText(KvString::format("%d", target)->getCString());
    m_currentPage = target;
    // The label and arrows follow when the reply reaches showPage().
    getPage();
}

void RankNode::showPage(int pageCount, const std::string& ownPlace, const eng::Color3B& color) {
    // The count is stored before refreshBtn(), which corrects a value below 1 and compares it with
    // the current page.
    m_pageCount = pageCount;
    m_ownPlaceLabel->setString(ownPlace);
    m_ownPlaceLabel->setColor(color);
    refreshBtn();
}

void RankNode::showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

void RankNode::onBoardChanged(KvTextField*, float keyboardHeight) {
    // Repeated reports of the same height change nothing.
    if (keyboardHeight == m_keyboardHeight) return;
    m_keyboardHeight = keyboardHeight;
    const bool lifted = keyboardHeight > 0;
    // The lift is a fixed 160, whatever the keyboard's height.
    m_pagingBar->setPosition(0, lifted ? 160 : 0);
    m_prevButton->setVisible(!lifted);
    m_nextButton->setVisible(!lifted);
}

void RankNode::onLimitCount(KvTextField*) {}

void RankNode::onBlur(KvTextField* field) {
    if (field && field == m_pageField) field->detachIme();
}

void RankNode::onExit() {
    // The keyboard is detached while the field still exists, since switching tabs removes this
    // node from the window.
    if (m_pageField) m_pageField->detachIme();
    eng::Node::onExit();
}

} // namespace Korvane
