// The friends window's lists: rows, row buttons and the confirmed delete.
#include "union/KvFriendListView.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFadeIn.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"
#include "union/KvFriendItem.h"
#include "union/KvFriendTabDelegate.h"

#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Sequence.h"

#include <string>

namespace Korvane {

namespace {

const char* const kFriendTable = "friend_CN.json";

// A table text with "%s" in it, filled without handing the name to printf.
std::string withText(const char* pattern, const std::string& value) {
    std::string out = pattern ? pattern : "";
    // Only the first placeholder is filled: "Delete %s?" with "Ann" gives "Delete Ann?". A pattern
    // without one gets the name appended, so the player still sees whom it concerns.
    const std::size_t at = out.find("%s");
    if (at == std::string::npos) return out + value;
    return out.replace(at, 2, value);
}

} // namespace

// The model and possibly the table can outlive this view, so both stop pointing at it before its
// references are dropped.
KvFriendListView::~KvFriendListView() {
    FriendInfoList* model = FriendInfoList::instance();
    if (model->listener == this) model->listener = nullptr;
    if (m_tableView) m_tableView->m_delegate = nullptr;
    eng::clearRef(m_source);
    eng::clearRef(m_selected);
}

bool KvFriendListView::initWith(eng::Array* source, int rowMode, relation deleteKind, bool wiresBeauty) {
    if (!eng::Node::init()) return false;
    // A null list is replaced by an empty one, so the table callbacks can use m_source without a
    // test. Otherwise this is the model's own array and not a copy: a row removed here is gone
    // from the model too.
    eng::setRef(m_source, source ? source : eng::Array::create());
    m_rowMode = rowMode;
    m_deleteKind = deleteKind;
    m_wiresBeauty = wiresBeauty;
    const float winWidth = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(winWidth - 12, 205));
    m_tableView = KvTableView::create(eng::Size(winWidth - 22, 200));
    if (!m_tableView) return false;
    m_tableView->setPosition(5, 2.5f);
    m_tableView->m_delegate = this;
    addChild(m_tableView);
    m_more = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    if (!m_more) m_more = KvSprite::createSpriteInit();
    m_more->setAnchorPoint(eng::Point(0.5f, 0));
    m_more->setPosition((winWidth - 12) / 2, 5);
    m_more->setVisible(false);
    addChild(m_more, 1);
    // Comes last because the row callbacks read m_source and switch m_more, so both must exist
    // before the table is told that its data is ready.
    m_tableView->dataComplete();
    return true;
}

float KvFriendListView::tableViewRowHeight(KvTableView*) {
    return kRowHeight;
}

int KvFriendListView::tableViewRowCount(KvTableView*) {
    return static_cast<int>(m_source->count());
}

eng::Node* KvFriendListView::tableViewGetRow(KvTableView*, eng::Array* reusable, unsigned row) {
    if (row >= m_source->count()) return nullptr;
    auto* info = dynamic_cast<FriendInfo*>(m_source->objectAtIndex(row));
    // The arrow follows the row asked for last. With 6 rows, asking for row 5 hides it and asking
    // for row 4 shows it again.
    m_more->setVisible(row + 1 != m_source->count());
    KvFriendItem* item = nullptr;
    if (reusable && reusable->count() > 0) item = dynamic_cast<KvFriendItem*>(reusable->objectAtIndex(0));
    // A recycled row already has its buttons wired from when it was made, so it needs only new
    // data. Its opacity is set to full in case it was still fading in.
    if (item) {
        item->loadData(info);
        KvNodeHelper::nodeSetOpacity(item, 255);
        return item;
    }
    item = KvFriendItem::create(m_rowMode);
    if (!item) return nullptr;
    for (KvButton* button :
         {item->visitButton, item->cardButton, item->mailButton, item->deleteButton, item->fightButton})
        if (button) button->m_delegate = this;
    // Where the list does not wire it, the button is still drawn but reports nothing here.
    if (item->beautyButton && m_wiresBeauty) item->beautyButton->m_delegate = this;
    item->loadData(info);
    // The first four rows appear one after another, starting after 0, 0.06, 0.12 and 0.18 seconds.
    // They must be transparent beforehand, or they would flash up before their turn.
    if (row < 4) {
        KvNodeHelper::nodeSetOpacity(item, 0);
        item->runAction(eng::Sequence::create({eng::DelayTime::create(0.06f * row), KvFadeIn::create(0.1f)}));
    }
    return item;
}

void KvFriendListView::onButtonClick(KvButton* button) {
    // The row is found as the button's parent, so KvFriendItem has to keep its buttons as direct
    // children.
    auto* item = button ? dynamic_cast<KvFriendItem*>(button->getParent()) : nullptr;
    FriendInfo* info = item ? item->getInfo() : nullptr;
    if (!info) return;
    // Retained, because the delete dialog is answered later and the model may have dropped the
    // record by then.
    setSelected(info);
    // Deleting is settled between this view and the model, so it comes before the delegate test
    // and works without a window.
    if (button == item->deleteButton) return askDelete(info);
    if (!m_tabDelegate) return;
    if (button == item->visitButton)
        m_tabDelegate->onFriendTabVisit(info);
    else if (button == item->cardButton)
        m_tabDelegate->onFriendTabTip(info);
    else if (button == item->mailButton)
        m_tabDelegate->onFriendTabEmail(info);
    else if (button == item->fightButton)
        m_tabDelegate->onFriendTabFight(static_cast<unsigned>(info->uid));
    else if (button == item->beautyButton)
        m_tabDelegate->onFriendTabBeauty(static_cast<unsigned>(info->uid));
}

void KvFriendListView::askDelete(FriendInfo* info) {
    // CheckRelation marks a list that cannot delete, such as the fans.
    if (m_deleteKind == relation::CheckRelation) return;
    const std::string text = withText(KvTextManage::instance()->get(kFriendTable, "friend_14"), info->name);
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    if (m_deleteKind == relation::DelFriend)
        dialog->addTitle(KvTextManage::instance()->get(kFriendTable, "friend_16"));
    // The tag lets onDialogButtonClick tell this question from the failure notice, which has a tag
    // of its own.
    dialog->setTag(kConfirmTag);
    dialog->setDelegate(this);
    dialog->showModalDialog();
}

void KvFriendListView::onDialogButtonClick(KvDialog* dialog, int index) {
    // Only index 0 goes on to delete; any other answer leaves the list as it is.
    if (!dialog || dialog->getTag() != kConfirmTag || index != 0 || !m_selected) return;
    m_deleteIndex = static_cast<int>(m_source->indexOfObject(m_selected));
    // The uid is copied because the selection can move to another row before the server answers.
    // It is what onRelation later searches for.
    m_deleteUid = m_selected->uid;
    FriendInfoList* model = FriendInfoList::instance();
    model->listener = this;
    if (m_deleteKind == relation::DelFriend)
        model->delFriend(m_deleteUid);
    else
        model->delBlack(m_deleteUid);
}

void KvFriendListView::onRelation(relation kind, bool success) {
    // Passes only the answer to this list's own kind of delete, and only while one is pending; -1
    // stands for none.
    if (kind != m_deleteKind || m_deleteUid == -1) return;
    if (!success) {
        KvDialog* dialog = KvDialog::dialogWithText(KvTextManage::instance()->get(kFriendTable, "friend_15"),
                                                    commonText("Ok"), nullptr);
        if (dialog) {
            dialog->setTag(kFailedTag);
            dialog->showModalDialog();
        }
        return;
    }
    // The list may have been merged since the dialog opened: the kept index can name someone else.
    for (std::size_t i = m_source->count(); i-- > 0;) {
        // Going from the end down keeps the indexes still to be visited valid after a removal.
        // Three records are visited as 2, 1, 0, and an empty list is not entered.
        auto* info = dynamic_cast<FriendInfo*>(m_source->objectAtIndex(i));
        if (info && info->uid == m_deleteUid) m_source->removeObjectAtIndex(i);
    }
    // With the uid back at -1, a second answer of the same kind stops at the test above.
    m_deleteUid = -1;
    m_deleteIndex = -1;
    setSelected(nullptr);
    // The table is refreshed after the removal, so that it counts the shortened list.
    m_tableView->refresh(true);
}

void KvFriendListView::setSelected(FriendInfo* info) {
    eng::setRef(m_selected, info);
}

} // namespace Korvane
