// The member window: layout, paging, the member menu, the bottom row and the replies of
// getMembers, fireMem and changeMemRank.
#include "union/UnionMemberPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/FriendInfoList.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvStretchableImage.h"
#include "union/CheckApplyPanel.h"
#include "union/SetOfficerPanel.h"
#include "union/UnionMemberItem.h"
#include "union/UnionMemberListNode.h"
#include "union/UnionMemberOpNode.h"
#include "union/UnionUi.h"
#include "union/UnsetOwnerPanel.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

// Runs the member window: it requests one page of members at a time, shows it in the list and
// sends the changes the player picks. A pressed row opens the menu, whose buttons, like the others
// set up in init, report to onButtonClick. Leaving and expelling first ask in a dialog, while rank
// changes go through a separate panel. Replies return to onHttpPostBack, which mostly reloads the
// current page instead of editing rows. Two of the opened panels are retained and must be dropped
// through closeChooser and closePrompt.
constexpr const char* kTag = "UnionMemberPanel";

} // namespace

UnionMemberPanel::~UnionMemberPanel() {
    KvHttpPost1::instance()->destroy(this);
    FriendInfoList* friends = FriendInfoList::instance();
    // Another screen may have taken the listener slot since, and its entry must stay.
    if (friends->listener == this) friends->listener = nullptr;
    // Both panels may still be open with their OK buttons pointing at this window, so they are
    // detached and released here.
    closeChooser();
    closePrompt();
}

bool UnionMemberPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    m_width = w - 12;
    if (!KvPanelV2::init(commonText("union"), eng::Size(m_width, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(m_width - 18, 222));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(m_width / 2, 36));
    content->addChild(box);
    // An empty button as large as the panel, placed behind the rest at order -1: a press on it
    // hides the member menu. Its node has no size of its own, hence the explicit one.
    m_backdrop = KvButton::buttonWithNode(eng::Node::create(), "com_click.wav");
    m_backdrop->setContentSize(eng::Size(m_width, 288));
    m_backdrop->setPosition(eng::Point(m_width / 2, 144));
    m_backdrop->m_delegate = this;
    content->addChild(m_backdrop, -1);
    eng::Node* header = UnionUi::sprite("union_member_header.png");
    header->setPosition(eng::Point(m_width / 2 - 10, 243));
    content->addChild(header);
    eng::Node* line = KvStretchableImage::boxOfFrame("common_un_line.png", eng::Size(m_width - 20, 2));
    line->setAnchorPoint(eng::Point(0.5f, 0.5f));
    line->setPosition(eng::Point(m_width / 2, 226));
    content->addChild(line);

    m_list = UnionMemberListNode::create(w - 34);
    if (!m_list) return false;
    m_list->setAnchorPoint(eng::Point(0, 1));
    // The list's top edge lies on the header line at 226 and its rows grow downwards from there.
    // With a screen 480 wide the list is 446 wide and starts at x 11.
    m_list->setPosition(eng::Point((m_width - (w - 34)) / 2, 226));
    m_list->m_delegate = this;
    content->addChild(m_list);

    m_prev = UnionUi::pageArrow(false, w);
    m_next = UnionUi::pageArrow(true, w);
    m_quit = KvButton::getCommonButtonV2(UnionUi::text("union_38"), 65538, nullptr);
    m_owner = KvButton::getCommonButtonV2(UnionUi::text("union_39"), 65538, nullptr);
    m_apply = KvButton::getCommonButtonV2(UnionUi::text("union_33"), 65538, nullptr);
    m_absence = KvButton::getCommonButtonV2(UnionUi::text("union_40"), 65538, nullptr);
    for (KvButton* button : {m_prev, m_next, m_quit, m_owner, m_apply, m_absence}) {
        button->m_delegate = this;
        // The page arrows sit at half the panel's height of 288, the other buttons in the strip
        // below the box, which starts at 36.
        button->setPositionY(button == m_prev || button == m_next ? 144 : 21);
        content->addChild(button, 1);
    }
    m_menu = UnionMemberOpNode::create();
    if (!m_menu) return false;
    m_menu->setAnchorPoint(eng::Point(0, 1));
    m_menu->setVisible(false);
    // The menu's buttons report straight to this window, which takes the chosen member from the
    // menu's getRes.
    for (KvButton* button : {m_menu->getFriendButton(), m_menu->getRankButton(), m_menu->getFireButton()})
        button->m_delegate = this;
    content->addChild(m_menu, 5);
    FriendInfoList::instance()->listener = this;
    layoutBottom();
    // Asked for last, when the list, menu and buttons that setMembers touches all exist.
    getMembers(1);
    return true;
}

void UnionMemberPanel::getMembers(int page) {
    const std::string query =
        "&union_id=0&c_page=" + std::to_string(page) + "&page_num=" + std::to_string(kPageSize);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetMembers, query.c_str(), nullptr, nullptr);
}

// Spreads the visible bottom buttons evenly between x 80 and m_width - 80. With a width of 468 and
// three buttons the step is 308 / 2 = 154, which gives 80, 234 and 388. Call it after every change
// of visibility, as hidden buttons take no place.
void UnionMemberPanel::layoutBottom() {
    std::vector<KvButton*> shown;
    for (KvButton* button : {m_absence, m_quit, m_owner, m_apply})
        if (button->isVisible()) shown.push_back(button);
    // A lone button has no step to divide by; it stays at the row's start.
    const float step = shown.size() > 1 ? (m_width - 160) / static_cast<float>(shown.size() - 1) : 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPositionX(80 + step * static_cast<float>(i));
}

void UnionMemberPanel::setMembers(const std::vector<UnionMember>& members, int page, int pages) {
    m_list->show(members);
    m_menu->setVisible(false);
    const int self = UserData::instance()->getUid();
    const int owner = UnionModel::instance()->owner_uid;
    // The player and the owner may be on another page. A page without the row in question leaves
    // its button as it was.
    for (const UnionMember& member : members) {
        if (member.uid == self) m_apply->setVisible(member.rank == 9 || member.rank == 10);
        if (member.uid == owner)
            m_absence->setVisible(static_cast<long long>(UserData::instance()->getServerTime()) -
                                      member.last_login_time >
                                  kOwnerAbsence);
    }
    const bool isOwner = self == owner;
    // Comes after the loop to overrule it: an owner gets no button about the owner's own absence,
    // however old the login time on the row.
    if (isOwner) m_absence->setVisible(false);
    m_owner->setVisible(isOwner);
    layoutBottom();
    // A page number of 0 or less is shown as page 1 of 1, which hides both arrows.
    if (page <= 0) {
        page = 1;
        pages = 1;
    }
    m_page = page;
    // The page count is never below the current page: a reply of page 3 of 2 counts as 3 of 3, so
    // the next arrow stays hidden.
    m_pages = std::max({pages, page, 1});
    m_prev->setVisible(m_page != 1);
    m_next->setVisible(m_page != m_pages);
}

void UnionMemberPanel::onUnionMemberListSel(UnionMemberItem* item, const eng::Point& at) {
    if (!item) return;
    const eng::Point origin = m_list->getPosition();
    // The menu hangs from its top, so adding its height of 79 puts its bottom on the pressed row's
    // top edge: the first row gives 226 + 0 + 79 = 305, the fourth 226 - 99 + 79 = 206. The lower
    // limit of 79 keeps the menu's bottom from going below 0.
    const float y = std::max(origin.y + at.y + UnionMemberOpNode::kHeight, UnionMemberOpNode::kHeight);
    m_menu->setPosition(eng::Point(origin.x + item->getContentSize().width / 2, y));
    m_menu->setRes(item->getRes());
    m_menu->setVisible(true);
}

// The tag carries the question to onDialogButtonClick: 1 is leaving the union, 2 is expelling the
// member in m_fireUid.
void UnionMemberPanel::confirm(const std::string& text, int tag) {
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->setTag(tag);
    dialog->setDelegate(this);
    dialog->addTitle(commonText("tip"));
    dialog->show(KvDialog::kMessageBoxZOrder);
}

// The panel is retained, so the pointer stays good even after the player has closed it. The OK
// button is detached first so that it no longer calls this window, the panel is closed only if it
// still has a parent, and the release comes last because the earlier steps use the panel.
void UnionMemberPanel::closeChooser() {
    if (!m_chooser) return;
    if (m_chooser->getOkButton()) m_chooser->getOkButton()->m_delegate = nullptr;
    if (m_chooser->getParent()) m_chooser->onClose();
    m_chooser->release();
    m_chooser = nullptr;
}

// Follows the same order as closeChooser, for the panel that asks for a name; does nothing if none
// is held.
void UnionMemberPanel::closePrompt() {
    if (!m_prompt) return;
    if (m_prompt->getOkButton()) m_prompt->getOkButton()->m_delegate = nullptr;
    if (m_prompt->getParent()) m_prompt->onClose();
    m_prompt->release();
    m_prompt = nullptr;
}

void UnionMemberPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    const UnionMember& member = m_menu->getRes();
    if (button == m_backdrop) {
        m_menu->setVisible(false);
    } else if (button == m_menu->getFriendButton()) {
        m_menu->setVisible(false);
        // Taken again before the request, since another screen may have claimed the slot after
        // init and would then get the answer.
        FriendInfoList::instance()->listener = this;
        FriendInfoList::instance()->addFriend(member.uid, "");
    } else if (button == m_menu->getRankButton()) {
        m_menu->setVisible(false);
        // Drops a chooser still held from before; overwriting the pointer would lose its
        // reference.
        closeChooser();
        auto* chooser = new SetOfficerPanel();
        if (!eng::finishCreate(chooser, chooser->init(member.uid))) return;
        chooser->showInScene(true);
        // OK is handled here, in the branch that compares the button with the held chooser's own.
        chooser->getOkButton()->m_delegate = this;
        chooser->retain();
        m_chooser = chooser;
    } else if (button == m_menu->getFireButton()) {
        m_menu->setVisible(false);
        // Kept apart from the menu, because the dialog is answered later and the menu may have
        // been set to another member by then.
        m_fireUid = member.uid;
        confirm(UnionUi::withText("union_10", member.u_name), 2);
    } else if (button == m_quit) {
        confirm(UnionUi::withText("union_4", UnionModel::instance()->name), 1);
    } else if (button == m_owner) {
        closePrompt();
        auto* prompt = new UnsetOwnerPanel();
        if (!eng::finishCreate(prompt, prompt->init())) return;
        prompt->showInScene(true);
        prompt->getOkButton()->m_delegate = this;
        prompt->retain();
        m_prompt = prompt;
    } else if (button == m_apply) {
        auto* review = new CheckApplyPanel();
        if (!eng::finishCreate(review, review->init())) return;
        review->m_panelDelegate = this;
        // onDialogPanelClose looks for this tag and reloads the page when the panel closes. It is
        // unrelated to tag 1 of the confirm dialogs, which arrive through another callback.
        review->setTag(1);
        review->showInScene(true);
    } else if (button == m_absence) {
        // No action: the server offers no impeachment that any screen sends.
    } else if (m_chooser && button == m_chooser->getOkButton()) {
        // Rank and uid are read before closeChooser, which releases the panel and clears the
        // pointer.
        const int rank = m_chooser->officer();
        const int uid = m_chooser->getUid();
        closeChooser();
        const std::string query = "&m_uid=" + std::to_string(uid) + "&m_uname=&rank=" + std::to_string(rank);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionChangeMemRank, query.c_str(), nullptr,
                                           nullptr);
    } else if (m_prompt && button == m_prompt->getOkButton()) {
        const std::string name = m_prompt->getString();
        // Trimming serves only the test for a blank name. The name is sent as typed, with its
        // outer spaces, and a blank one leaves the prompt open for another try.
        if (UnionUi::trim(name).empty()) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, UnionUi::text("union_41"));
            return;
        }
        closePrompt();
        // Here the member is given by name with uid 0, whereas the chooser's request gives the uid
        // and leaves the name empty. The name is typed text and has to be encoded, or a character
        // such as & would split the query.
        const std::string query = "&m_uid=0&m_uname=" + KvUrlEncoder::encode(name) + "&rank=10";
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionChangeMemRank, query.c_str(), nullptr,
                                           nullptr, KvPostFlags::ErrorsToDelegate);
    } else if (button == m_prev) {
        // The page number moves before the reply arrives; setMembers later replaces it with the
        // number the server reports.
        if (m_page > 1) getMembers(--m_page);
    } else if (button == m_next) {
        if (m_page < m_pages) getMembers(++m_page);
    } else {
        // Buttons unknown here belong to the base panel and must be passed on, or they would stop
        // working.
        KvPanelV2::onButtonClick(button);
    }
}

void UnionMemberPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the confirming button; any other answer sends nothing.
    if (!dialog || index != 0) return;
    if (dialog->getTag() == 1) {
        // Leaving and expelling use the same command and their replies look alike, so this flag
        // tells onHttpPostBack which one was asked.
        m_firing = false;
        const std::string query = "&f_uid=" + std::to_string(UserData::instance()->getUid());
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionFireMem, query.c_str(), nullptr, nullptr);
    } else if (dialog->getTag() == 2) {
        m_firing = true;
        const std::string query = "&f_uid=" + std::to_string(m_fireUid);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionFireMem, query.c_str(), nullptr, nullptr);
    }
}

void UnionMemberPanel::onDialogPanelClose(KvDialogPanel* panel) {
    // Applications may have been handled in the closed panel, so the current page is fetched
    // again.
    if (panel && panel->getTag() == 1) getMembers(m_page);
}

void UnionMemberPanel::onRelation(relation kind, bool success) {
    if (kind != relation::AddFriend) return;
    KvDialog::showMessageBox(commonText(success ? "AddFriendSuccess" : "AddFriendFailed"), commonText("tip"),
                             nullptr);
}

void UnionMemberPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    const int cmd = info->cmdId;
    if (info->status != PostInfo::Success) {
        // Only a failed rank change gets a message here; other failed requests return quietly and
        // leave the window as it was.
        if (cmd == commandId(KvCommand::UnionChangeMemRank))
            KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, UnionUi::text("union_42"));
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (cmd == commandId(KvCommand::UnionGetMembers)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|getmembers");
        // A reply without its section is reported and dropped, so the rows already shown stay.
        if (!member) {
            eng::logWarning(kTag, "getMembers reply without its member");
            UnionUi::badData();
            return;
        }
        // Both start at 1, so a reply that lacks the numbers reads as page 1 of 1.
        int pages = 1;
        int page = 1;
        replyInt(member, "count_page", pages);
        replyInt(member, "c_page", page);
        std::vector<UnionMember> members;
        eng::Array* list = replyArray(member, "info");
        // Without an array the loop doesn't run and the page is shown empty. An element that is no
        // object is skipped and the ones after it are still read.
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            if (!replyIsObjectText(list->objectAtIndex(i))) {
                eng::logWarning(kTag, "member %zu is no object, skipped", i);
                continue;
            }
            // The page has room for its own number of rows; more would lie over the buttons below.
            if (members.size() == static_cast<std::size_t>(kPageSize)) {
                eng::logWarning(kTag, "a page of %zu members: the first %d shown", list->count(), kPageSize);
                break;
            }
            UnionMember one;
            one.decode(replyElementObject(list->objectAtIndex(i)));
            members.push_back(one);
        }
        setMembers(members, page, pages);
    } else if (cmd == commandId(KvCommand::UnionFireMem)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|firemem");
        if (!member) {
            eng::logWarning(kTag, "fireMem reply without its member");
            UnionUi::badData();
            return;
        }
        if (m_firing) {
            // The page is reloaded rather than the row taken out here, so rows and page count both
            // come from the server.
            if (replyMember(member, "is_ok")) getMembers(m_page);
            return;
        }
        // A refused leave must not drop the union.
        int ok = 0;
        // ok stays 0 when is_ok is absent, so such a reply counts as a refusal too.
        replyInt(member, "is_ok", ok);
        if (ok == 0) {
            eng::logInfo(kTag, "leaving refused");
            return;
        }
        UserData::instance()->setUnionId(0);
        UnionModel::instance()->openUnionBox();
        // Closing may drop the last reference to this window while this method still runs, so it
        // holds itself until the end.
        retain();
        // Inside another dialog panel that one is closed, and this window goes with it; otherwise
        // it closes itself.
        if (auto* home = dynamic_cast<KvDialogPanel*>(getParent()))
            home->onClose();
        else
            onClose();
        release();
    } else if (cmd == commandId(KvCommand::UnionChangeMemRank)) {
        eng::Dictionary* member = UnionUi::member(reply, "union|changememrank");
        if (!member) {
            eng::logWarning(kTag, "changeMemRank reply without its member");
            UnionUi::badData();
            return;
        }
        int ok = 0;
        replyInt(member, "is_ok", ok);
        if (ok == 0) return;
        // A rank change can move the ownership, and setMembers and the menu go by the model's
        // owner_uid, so the union's data is fetched anew along with the page.
        UnionModel::instance()->getSelfUnionInfo(false);
        getMembers(m_page);
    }
}

} // namespace Korvane
