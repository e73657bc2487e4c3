// The mail view: rows, page turning, the reading pane, attachments, take and delete.
#include "home/KvMailTab.h"

#include "frame/KvDataHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ItemHelpers.h"
#include "model/MailItemInfo.h"
#include "model/MailModel.h"
#include "model/MailModelList.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr const char* kTag = "KvMailTab";
const eng::Color3B kGold(240, 167, 40);
const eng::Color3B kYellow(255, 255, 0);
const char* const kSheetImage = "MailPanel.png";
const char* const kSheetPlist = "MailPanel.plist";

const char* mailText(const char* key) {
    return KvTextManage::instance()->get("mail_CN.json", key);
}

// The frame as a sprite, or an empty node of no size when the sheet lacks it, so the layout and
// the tags hold without the art.
eng::Node* frameNode(const char* name) {
    if (KvSprite* sprite = KvSprite::spriteWithFrameName(name)) return sprite;
    eng::logWarning(kTag, "no frame \"%s\"", name);
    return eng::Node::create();
}

eng::Node* centred(eng::Node* parent, eng::Node* child, int tag) {
    const eng::Size size = parent->getContentSize();
    child->setAnchorPoint(eng::Point(0.5f, 0.5f));
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child, 0, tag);
    return child;
}

// Null for a row without a mail, since initWithMailInfo clears the user object of each row it
// hides.
MailModel* mailOf(eng::Node* row) {
    return row ? dynamic_cast<MailModel*>(row->getUserObject()) : nullptr;
}

} // namespace

KvMailTab* KvMailTab::create(eng::Array* list, mailoperate type) {
    auto* tab = new KvMailTab();
    return eng::finishCreate(tab, tab->init(list, type));
}

// The panel uses the same listener slot and may hold it when an old view dies, so the slot is
// cleared only while it still names this view.
KvMailTab::~KvMailTab() {
    MailModelList* model = MailModelList::instance();
    if (model->outcomeListener == this) model->outcomeListener = nullptr;
    KvRCManager::releaseResources(this, false);
}

// Lays out the list on the left half and the reading pane on the right, then fills the rows from a
// page already received. False comes back only when the base init, a button or a row fails.
bool KvMailTab::init(eng::Array* list, mailoperate type) {
    if (!eng::Node::init()) return false;
    m_width = eng::Director::instance()->getWinSize().width - 12;
    const float w = m_width;
    m_type = type;
    setContentSize(eng::Size(w, 240));
    // An empty page is a valid view, not a failure. It returns before the rows, buttons and clip
    // layer are built, so the content size must be set above this point: noMail centres its text
    // with it.
    if (!list || list->count() == 0) {
        noMail();
        return true;
    }
    KvRCManager::cacheResource(this, kSheetImage, kSheetPlist, nullptr);

    // Here scale is the wanted length and scaleAdd a correction to the resulting factor. With a
    // frame 100 wide, the first line gets 210 / 100 - 0.2 = 1.9 and, turned by 90 degrees,
    // separates list and pane. The corner flag anchors a line at its lower left instead of its
    // middle.
    struct Line {
        float rotation, scale, scaleAdd;
        bool corner;
        eng::Point at;
    };
    const Line lines[] = {{90, 240 - 30, -0.2f, false, eng::Point(w / 2, 147)},
                          {0, w, -0.3f, false, eng::Point(w / 2, 43)},
                          {0, w / 4, 1, true, eng::Point(w / 2, 210)},
                          {0, w / 2, -0.2f, true, eng::Point(w / 2, 185)}};
    for (const Line& line : lines) {
        eng::Node* sprite = frameNode("mail_writer_line.png");
        const float frameWidth = sprite->getContentSize().width;
        // The empty node that replaces a missing frame has no width, so the division is skipped.
        if (frameWidth > 0) sprite->setScaleX(line.scale / frameWidth + line.scaleAdd);
        sprite->setRotation(line.rotation);
        if (line.corner) sprite->setAnchorPoint(eng::Point(0, 0));
        sprite->setPosition(line.at);
        addChild(sprite);
    }

    m_senderCaption = KvColorLabel::create(mailText("mail_3"), kGold, "Arial", 12);
    m_senderCaption->setPosition(w / 2 + 30, 220);
    m_senderCaption->setVisible(false);
    addChild(m_senderCaption);
    m_subjectCaption = KvColorLabel::create(mailText("mail_4"), kGold, "Arial", 12);
    m_subjectCaption->setPosition(w / 2 + 36, 195);
    m_subjectCaption->setVisible(false);
    addChild(m_subjectCaption);

    m_deleteAll = KvButton::getCommonButtonV2(mailText("mail_5"), 0x10002, "com_click.wav");
    m_delete = KvButton::getCommonButtonV2(mailText("mail_6"), 2, "com_click.wav");
    m_take = KvButton::getCommonButtonV2(mailText("mail_7"), 0x10002, "com_click.wav");
    if (!m_deleteAll || !m_delete || !m_take) return false;
    m_deleteAll->setPosition(w / 4 - 60, 25);
    m_delete->setPosition(w / 4 + 60, 25);
    m_take->setPosition(w - 40, 25);
    m_take->setVisible(false);
    for (KvButton* button : {m_deleteAll, m_delete, m_take}) {
        button->m_delegate = this;
        addChild(button);
    }
    // A union view offers no deletion: both buttons are hidden and a note takes their place. They
    // still exist, so code that uses the members needs no special case.
    if (type == kMailUnion) {
        m_deleteAll->setVisible(false);
        m_delete->setVisible(false);
        eng::LabelTTF* note = eng::LabelTTF::create(mailText("mail_14"), "Arial", 10);
        note->setColor(eng::Color3B(0, 255, 0));
        note->setPosition(w / 4 - 50, 25);
        addChild(note);
    }

    // The rows are built once and refilled for each page. With a step of 36 the first row is at
    // 230 and the second at 194; a row is 34 high, which leaves a gap of 2.
    m_rowHolder = eng::Node::create();
    for (int i = 0; i < kRows; ++i) {
        m_rows[i] = makeRow(w / 2 - 8);
        if (!m_rows[i]) return false;
        m_rows[i]->setPosition(w / 4, 230 - 36 * i);
        m_rowHolder->addChild(m_rows[i]);
    }
    initWithMailInfo(list);
    addChild(m_rowHolder);
    m_rowHolder->setPositionX(m_rowHolder->getPositionX() + 1);

    // The label has two parts, the current page as part 0 and the page count as part 1. Later
    // updates address them by that index, so create must give the page and appendString the count.
    m_pageLabel = KvColorLabel::create(KvString::format("%d ", m_page)->getCString(), kGold, "Arial", 16);
    m_pageLabel->appendString(
        KvString::format("/ %d", MailModelList::instance()->getCountpage())->getCString(), kGold, 16);
    m_pageLabel->setPosition(w / 4, 54);
    addChild(m_pageLabel);
    m_previous = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_next = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_previous || !m_next) return false;
    m_previous->m_scaleOnPress = true;
    m_previous->setPosition(m_pageLabel->getPositionX() - 50, 56);
    m_previous->setVisible(false);
    m_next->m_scaleOnPress = true;
    m_next->setScaleX(-1);
    m_next->setPosition(m_pageLabel->getPositionX() + 50, 56);
    m_next->setVisible(lastPage() != 1);
    for (KvButton* button : {m_previous, m_next}) {
        button->m_delegate = this;
        addChild(button);
    }

    m_senderLabel = KvColorLabel::create("", kGold, "Arial", 12);
    m_senderLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_senderLabel->setPosition(w / 2 + 53, 221);
    addChild(m_senderLabel);
    m_subjectLabel = eng::LabelTTF::create("", "Arial", 12, eng::Size(150, 15), eng::TextHAlignment::Left);
    m_subjectLabel->setColor(kGold);
    m_subjectLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_subjectLabel->setPosition(w / 2 + 66, 195);
    addChild(m_subjectLabel);

    m_clip = KvClipLayer::create();
    m_clip->setAnchorPoint(eng::Point(0, 0));
    m_clip->setPosition(w / 2 + 3, 43);
    m_clip->setContentSize(eng::Size(w / 2 - 8, kClipHeight));
    addChild(m_clip);

    m_moreArrow = frameNode("ui_arrow_one.png");
    m_moreArrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_moreArrow->setPosition(3 * w / 4, 43);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_moreArrow, 3);
    m_moreArrow->setVisible(false);
    addChild(m_moreArrow);
    m_replyName.clear();
    return true;
}

// Makes an empty row whose parts are found again by tag. The gift mark hangs on the icon, not on
// the row, so fillRow and onButtonClick look it up through the icon.
KvButton* KvMailTab::makeRow(float width) {
    const eng::Size size(width, 34);
    eng::Node* face = KvStretchableImage::boxOfFrame("com_box.png", size);
    KvButton* row = KvButton::buttonWithNode(face, "com_click.wav");
    if (!row) return nullptr;
    row->m_delegate = this;
    const eng::Size rowSize = row->getContentSize();

    eng::Node* icon = frameNode("mail_Icon_Panel.png");
    icon->setPosition(18, 16);
    row->addChild(icon, 1, kIconTag);
    centred(icon, frameNode("mail_read.png"), kReadIconTag)->setVisible(false);
    centred(icon, frameNode("mail_unread.png"), kUnreadIconTag)->setVisible(false);
    eng::Node* gift = frameNode("mail_gift.png");
    gift->setPosition(20, 10);
    gift->setVisible(false);
    icon->addChild(gift, 1, kGiftIconTag);

    eng::LabelTTF* sender =
        eng::LabelTTF::create("", "Arial", 11, eng::Size(80, 14), eng::TextHAlignment::Left);
    sender->setColor(kGold);
    sender->setAnchorPoint(eng::Point(0, 0.5f));
    sender->setPosition(37, 25);
    row->addChild(sender, 1, kSenderTag);
    KvColorLabel* subject = KvColorLabel::create("", kYellow, "Arial", 12);
    subject->setAnchorPoint(eng::Point(0, 0.5f));
    subject->setPosition(37, 8);
    row->addChild(subject, 1, kSubjectTag);
    KvColorLabel* time = KvColorLabel::create("", kYellow, "Arial", 11);
    time->setAnchorPoint(eng::Point(1, 0.5f));
    time->setPosition(rowSize.width - 2, 25);
    row->addChild(time, 1, kTimeTag);
    return row;
}

// Puts a page into the fixed rows. m_pageMails counts only the rows that got a mail, at most
// kRows, and the delete reply uses it to tell whether the page has become empty. A null list
// counts as empty and hides the rows.
void KvMailTab::initWithMailInfo(eng::Array* list) {
    const std::size_t count = list ? list->count() : 0;
    if (count > static_cast<std::size_t>(kRows))
        eng::logWarning(kTag, "a page of %zu mails: the first %d are shown", count, kRows);
    m_pageMails = 0;
    for (int i = 0; i < kRows; ++i) {
        MailModel* mail =
            static_cast<std::size_t>(i) < count ? dynamic_cast<MailModel*>(list->objectAtIndex(i)) : nullptr;
        if (!m_rows[i]) continue;
        if (!mail) {
            m_rows[i]->setVisible(false);
            m_rows[i]->setUserObject(nullptr);
            continue;
        }
        ++m_pageMails;
        fillRow(m_rows[i], mail);
    }
}

void KvMailTab::fillRow(KvButton* row, MailModel* mail) {
    row->setVisible(true);
    row->setUserObject(mail);
    if (eng::Node* icon = row->getChildByTag(kIconTag)) {
        if (eng::Node* read = icon->getChildByTag(kReadIconTag)) read->setVisible(mail->is_read != 0);
        if (eng::Node* unread = icon->getChildByTag(kUnreadIconTag)) unread->setVisible(mail->is_read == 0);
        if (eng::Node* gift = icon->getChildByTag(kGiftIconTag)) gift->setVisible(mail->have_affix == 1);
    }
    if (auto* sender = dynamic_cast<eng::LabelTTF*>(row->getChildByTag(kSenderTag)))
        sender->setString(m_type == kMailSystem ? mailText("mail_2") : mail->send_u_name);
    if (auto* subject = dynamic_cast<KvColorLabel*>(row->getChildByTag(kSubjectTag)))
        subject->setString(0, mail->subject.c_str());
    if (auto* time = dynamic_cast<KvColorLabel*>(row->getChildByTag(kTimeTag)))
        time->setString(0, KvDataHelper::secToTimeString(mail->send_time));
}

// At least 1 even when the model reports 0 pages, so page 1 then counts as the last page and the
// next button stays hidden.
int KvMailTab::lastPage() const {
    return std::max(1, MailModelList::instance()->getCountpage());
}

// Rewrites both parts when a page arrives, since the total can differ after a deletion. If the
// current page is now the last, the next button goes too.
void KvMailTab::setPageLabel() {
    if (!m_pageLabel) return;
    m_pageLabel->setString(0, KvString::format("%d ", m_page)->getCString());
    m_pageLabel->setString(1,
                           KvString::format("/ %d", MailModelList::instance()->getCountpage())->getCString());
    if (m_next && m_page >= lastPage()) m_next->setVisible(false);
}

// Sends nothing itself: it claims the model's single listener slot so that the next reply comes to
// this view. Call it before each request, since the panel's goTab claims the same slot.
void KvMailTab::askServer() {
    MailModelList::instance()->outcomeListener = this;
}

// Asks for page m_page, which the caller has already changed. Selection, mark and reading pane are
// cleared at once because they belong to a mail of the old page, while the rows keep that page
// until the reply reaches onCallbackfunction. m_giftMark is dropped too, as its row will soon
// carry another mail.
void KvMailTab::pageturn() {
    for (KvButton* row : m_rows)
        if (row && row->getChildByTag(kMarkTag)) row->removeChildByTag(kMarkTag, true);
    m_selected = -1;
    m_giftMark = nullptr;
    askServer();
    MailModelList::instance()->onPostMailInfo(m_type, m_page);
    readMail(false);
}

void KvMailTab::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_deleteAll) return showDialog("mail_8", true, kDeleteAllDialog);
    if (button == m_delete) {
        // An id of -1 is what onDialogButtonClick sends to delete everything, so without this
        // check a delete with no mail selected would go out as delete all.
        if (m_selected == -1) return showDialog("mail_9", false, 0);
        return showDialog("mail_10", true, kDeleteDialog);
    }
    if (button == m_take) {
        askServer();
        MailModelList::instance()->onPostGetAffix(m_selected);
        return;
    }
    if (button == m_previous) {
        // The bound is tested first, so m_page does not fall below 1. The arrows follow the turn:
        // going from page 2 back to 1 shows next and hides previous.
        if (m_page <= 1) return;
        --m_page;
        if (m_pageLabel) m_pageLabel->setString(0, KvString::format("%d ", m_page)->getCString());
        pageturn();
        if (m_next) m_next->setVisible(true);
        if (m_page == 1) m_previous->setVisible(false);
        return;
    }
    if (button == m_next) {
        if (m_page >= lastPage()) return;
        ++m_page;
        if (m_pageLabel) m_pageLabel->setString(0, KvString::format("%d ", m_page)->getCString());
        pageturn();
        if (m_previous) m_previous->setVisible(true);
        if (m_page >= lastPage()) m_next->setVisible(false);
        return;
    }
    if (std::find(std::begin(m_rows), std::end(m_rows), button) == std::end(m_rows)) return;
    for (KvButton* row : m_rows) {
        if (!row || row != button) continue;
        MailModel* mail = mailOf(row);
        // A marked row is the mail already selected, so a second tap sends no new request.
        if (!mail || row->getChildByTag(kMarkTag)) return;
        m_selected = mail->id;
        eng::Node* mark = frameNode("mail_bg_mask.png");
        mark->setAnchorPoint(eng::Point(0, 0));
        mark->setPosition(0, 0);
        const float markWidth = mark->getContentSize().width;
        if (markWidth > 0) mark->setScaleX(row->getContentSize().width / markWidth);
        // Order 0 keeps the mask under the icon and texts, which were added with order 1. The tag
        // also identifies the selected row when its attachments are taken.
        row->addChild(mark, 0, kMarkTag);
        eng::Node* icon = row->getChildByTag(kIconTag);
        if (icon) {
            if (eng::Node* read = icon->getChildByTag(kReadIconTag)) read->setVisible(true);
            if (eng::Node* unread = icon->getChildByTag(kUnreadIconTag)) unread->setVisible(false);
        }
        m_giftMark = icon ? icon->getChildByTag(kGiftIconTag) : nullptr;
        // Only a mail read for the first time lowers the unread badge.
        const bool wasUnread = mail->is_read == 0;
        mail->is_read = 1;
        if (wasUnread && listener) listener->onCallBackWithReadMail(m_type);
        eng::logInfo(kTag, "mail: reading mail %d", m_selected);
        // The text is not shown yet: the reply arrives as kMailRead, and readMail then fills the
        // pane.
        askServer();
        MailModelList::instance()->onPostReadMail(m_type, m_selected);
        break;
    }
    for (KvButton* row : m_rows)
        if (row && row != button && row->getChildByTag(kMarkTag)) row->removeChildByTag(kMarkTag, true);
}

// The tag travels with the dialog and tells onDialogButtonClick which request to send, so each
// question needs its own; plain notices pass 0 and have just the Ok button.
void KvMailTab::showDialog(const char* key, bool withCancel, int tag) {
    KvDialog* dialog =
        withCancel ? KvDialog::dialogWithText(mailText(key), commonText("Ok"), commonText("Cancel"), nullptr)
                   : KvDialog::dialogWithText(mailText(key), commonText("Ok"), nullptr);
    if (!dialog) return;
    dialog->setTag(tag);
    dialog->setDelegate(this);
    dialog->showModalDialog();
}

// Only index 0 goes on, the Ok label that showDialog lists first. The single delete uses
// m_selected as it stands when Ok is pressed.
void KvMailTab::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || index != 0) return;
    if (dialog->getTag() == kDeleteDialog) {
        askServer();
        MailModelList::instance()->onPostDelMail(m_type, m_selected);
    } else if (dialog->getTag() == kDeleteAllDialog) {
        askServer();
        MailModelList::instance()->onPostDelMail(m_type, -1);
    }
}

// Takes the replies to this view's requests. An operation equal to m_type is a page and refills
// the rows in place, whereas the panel builds a new view for one. The m_rowHolder check ignores a
// page that comes after the view was emptied.
void KvMailTab::onCallbackfunction(mailoperate operation, bool ok) {
    MailModelList* model = MailModelList::instance();
    if (operation == m_type) {
        if (!m_rowHolder) return;
        initWithMailInfo(model->getMailPage());
        setPageLabel();
        return;
    }
    if (operation == kMailRead) return readMail(true);
    if (operation == kMailTakeAffix) {
        if (!ok) return showDialog("mail_11", false, 0);
        eng::logInfo(kTag, "mail: attachments of mail %d taken", m_selected);
        if (m_giftMark) m_giftMark->setVisible(false);
        // Clears the flag on the selected mail itself too, so that refilling the row from it does
        // not bring the gift mark back.
        for (KvButton* row : m_rows)
            if (MailModel* mail = row && row->getChildByTag(kMarkTag) ? mailOf(row) : nullptr)
                mail->have_affix = 0;
        // Reading the mail again makes readMail rebuild the pane, where the take button stays only
        // if the open mail still has attachments.
        askServer();
        model->onPostReadMail(m_type, m_selected);
        return;
    }
    if (operation == kMailDelete) {
        if (!ok) return showDialog("mail_12", false, 0);
        if (model->isDeleteAll() || (m_pageMails == 1 && m_page == 1)) {
            // The removed children may be destroyed here, so the pointers to them must be cleared
            // before a later callback uses them; readMail and onCallbackfunction test m_clip and
            // m_rowHolder for this state. noMail runs last, or its label would be removed with the
            // rest.
            removeAllChildrenWithCleanup(true);
            m_rowHolder = nullptr;
            std::fill(std::begin(m_rows), std::end(m_rows), nullptr);
            m_deleteAll = m_delete = m_take = m_previous = m_next = nullptr;
            m_pageLabel = m_senderCaption = m_subjectCaption = m_senderLabel = m_textLabel = nullptr;
            m_subjectLabel = nullptr;
            m_clip = nullptr;
            m_scroller = nullptr;
            m_giftBlock = m_moreArrow = m_giftMark = nullptr;
            m_selected = -1;
            noMail();
            return;
        }
        // The page has just lost its only mail: deleting the one mail on page 3 asks for page 2.
        // With other mails left, the same page is loaded again.
        if (m_pageMails == 1 && m_page > 1) --m_page;
        pageturn();
    }
}

// With open false it empties the pane, as pageturn needs; with open true it shows the model's open
// mail. Once the view has been emptied m_clip is null and the call does nothing.
void KvMailTab::readMail(bool open) {
    if (!m_clip) return;
    MailModel* mail = MailModelList::instance()->getOpenMail();
    if (!open) {
        clearClipLayer();
        m_senderCaption->setVisible(false);
        m_subjectCaption->setVisible(false);
        m_take->setVisible(false);
        m_senderLabel->setString(0, "");
        m_subjectLabel->setString("");
        m_moreArrow->setVisible(false);
        return;
    }
    m_senderCaption->setVisible(true);
    m_subjectCaption->setVisible(true);
    if (m_type == kMailSystem) {
        m_senderLabel->setString(0, mailText("mail_2"));
    } else {
        m_senderLabel->setString(0, mail->send_u_name.c_str());
        m_replyName = mail->send_u_name;
    }
    m_subjectLabel->setString(mail->subject);
    clearClipLayer();

    const float w = m_width;
    m_textLabel = KvColorLabel::label();
    // The wrap limit follows the pane's width: for a window 480 wide, w is 468 and 234 / 12 - 1 =
    // 18.5 is cut to 18. The leading spaces indent the first line.
    m_textLabel->appendStringAutoWrap(("       " + mail->content).c_str(), static_cast<int>((w / 2) / 12 - 1),
                                      1, kYellow, 12);
    const float textHeight = m_textLabel->getContentSize().height;
    const std::size_t affix = mail->affixCount();
    // Attachments need room under the text: with 6 or more the text may be 60 high before it
    // scrolls, otherwise 98. A text 80 high therefore scrolls with 6 attachments but not with 3.
    const bool scrolls = textHeight > kClipHeight || (affix > 5 ? textHeight > 60 : textHeight > 98);
    const float clipHeight = m_clip->getContentSize().height;
    if (scrolls) {
        auto* scroller = new KvScrollLayer();
        m_scroller = eng::finishCreate(scroller, scroller->initWithFrameSize(eng::Size(275, kClipHeight)));
        if (!m_scroller) return;
        if (KvXScrollLayer* inner = m_scroller->getInnerLayer()) {
            inner->m_scrollEnabled = false;
            inner->setIsTouchEnable(false);
        }
        m_scroller->m_delegate = this;
        m_scroller->setAnchorPoint(eng::Point(0, 0));
        m_scroller->setPosition(0, 0);
        m_clip->addChild(m_scroller);
        m_textLabel->setAnchorPoint(eng::Point(0, 1));
        m_textLabel->setPosition(4, clipHeight - 2);
        m_scroller->addChild(m_textLabel);
        m_scroller->setContentSize(eng::Size(w / 2, textHeight + 3));
        if (affix > 0) {
            addGiftNode();
            m_scroller->addChild(m_giftBlock);
            // Covers the text, a gap of 20 and the icons: a text 120 high with one row of icons
            // gives 120 + 3 + 20 + 32 = 175. addGiftNode must have run, since the block's height
            // is read here.
            m_scroller->setContentSize(
                eng::Size(w / 2, textHeight + 3 + 20 + m_giftBlock->getContentSize().height));
            setGiftNodePosition();
        }
        // Comes after the content size is final, because that size decides where the top is.
        m_scroller->scrollToTop();
    } else {
        m_textLabel->setAnchorPoint(eng::Point(0, 1));
        m_textLabel->setPosition(3, clipHeight - 2);
        m_clip->addChild(m_textLabel);
        if (affix > 0) {
            addGiftNode();
            m_clip->addChild(m_giftBlock);
            setGiftNodePosition();
        }
    }
    m_take->setVisible(affix > 0);
    m_moreArrow->setVisible(false);
    eng::logInfo(kTag, "mail: mail %d shown, %zu attachments", m_selected, affix);
}

// Reached through the scroller, whose delegate readMail sets. An offset of 0 hides the arrow and
// any other value shows it.
void KvMailTab::onScrollY(float offset) {
    if (m_moreArrow) m_moreArrow->setVisible(offset != 0);
}

// Builds the icon block for the model's open mail but leaves adding and placing it to readMail. Up
// to five attachments make one row, more make two; those beyond kMaxAffixIcons are left out with a
// warning.
void KvMailTab::addGiftNode() {
    eng::Array* items = MailModelList::instance()->getOpenMail()->getAffix();
    std::size_t count = items ? items->count() : 0;
    if (count > static_cast<std::size_t>(kMaxAffixIcons)) {
        eng::logWarning(kTag, "%zu attachments: the first %d are shown", count, kMaxAffixIcons);
        count = kMaxAffixIcons;
    }
    m_giftBlock = eng::Node::create();
    m_giftBlock->setAnchorPoint(eng::Point(0.5f, 0.5f));
    const bool twoRows = count > 5;
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<MailItemInfo*>(items->objectAtIndex(i));
        if (!item) continue;
        const float x = 10 + 40 * static_cast<float>(i);
        eng::Node* panel = frameNode("mail_Icon_Panel.png");
        const std::string pic = getItemPic(ItemInfo{item->type, item->id, 0});
        // The picture is looked up as a sprite frame first, then as a file. If both fail, the
        // panel still appears with its count.
        KvSprite* picture = pic.empty() ? nullptr : KvSprite::spriteWithFrameName(pic.c_str());
        if (!picture && !pic.empty()) picture = KvSprite::spriteWithFile(pic.c_str());
        if (picture)
            centred(panel, picture, 1);
        else
            eng::logWarning(kTag, "no picture for item %d of type %d", item->id, item->type);
        KvColorLabel* num = KvColorLabel::create(KvString::format("x%d", item->num)->getCString(),
                                                 eng::Color3B::WHITE, "Arial", 10);
        num->setPosition(23, 7);
        panel->addChild(num, 1, 2);
        // With two rows the first five go to the upper one. The sixth, i = 5, has x = 10 + 200 and
        // is moved back by 200, so the lower row starts at 10 again.
        if (i < 5)
            panel->setPosition(x, twoRows ? 54 : 16);
        else
            panel->setPosition(x - 200, 16);
        m_giftBlock->addChild(panel);
    }
    m_giftBlock->setContentSize(eng::Size(186, twoRows ? 70 : 32));
}

// The block is anchored at its centre, so y is about half its height: 18 for a single row 32 high,
// 36 for two rows 70 high. The limit of 6 must agree with the test for more than 5 in addGiftNode.
void KvMailTab::setGiftNodePosition() {
    if (!m_giftBlock || !m_clip) return;
    const std::size_t count = MailModelList::instance()->getOpenMail()->affixCount();
    m_giftBlock->setPosition(m_clip->getContentSize().width / 2, count < 6 ? 18 : 36);
}

// Text and icons go before the scroller that may hold them: removing the scroller first could
// destroy them while the members still point at them. Clearing the pointers makes a second call
// harmless.
void KvMailTab::clearClipLayer() {
    if (m_textLabel) m_textLabel->removeFromParentAndCleanup(true);
    if (m_giftBlock) m_giftBlock->removeFromParentAndCleanup(true);
    if (m_scroller) m_scroller->removeFromParentAndCleanup(true);
    m_textLabel = nullptr;
    m_giftBlock = nullptr;
    m_scroller = nullptr;
}

void KvMailTab::noMail() {
    KvColorLabel* label = KvColorLabel::create(mailText("mail_13"), eng::Color3B::WHITE, "Arial", 20);
    const eng::Size size = getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
}

} // namespace Korvane
