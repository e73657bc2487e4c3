// The applications review: layout, paging and the replies of getUnionApply, agreeApply and
// cancelApply.
#include "union/CheckApplyPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/ApplyUserItem.h"
#include "union/ApplyUserListNode.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace Korvane {

// Pages through a union's applications and sends the officer's decisions. Arrow clicks and
// accepted decisions both lead to getUnionApply, whose reply goes through setRecs to the list and
// then to resetBtn for the arrows. A decision changes no row locally; the list changes when the
// page has been read again.
CheckApplyPanel::~CheckApplyPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool CheckApplyPanel::init() {
    const float w = eng::Director::instance()->getWinSize().width;
    // Frame widths derive from the window: at a width of 480 the panel is 468 wide and its box
    // 450.
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_33"), eng::Size(c, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 8));
    content->addChild(box);
    eng::Node* header = UnionUi::sprite("union_audit_table.png");
    header->setPosition(eng::Point(c / 2, 244));
    content->addChild(header);
    eng::Node* line = UnionUi::sprite("common_un_line.png");
    line->setScaleX(8);
    line->setPosition(eng::Point(w / 2, 230));
    content->addChild(line);
    m_list = ApplyUserListNode::create();
    if (!m_list) return false;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(eng::Point((c - 455) / 2, 224));
    // Rows report their accept and reject choices through this delegate, which ends in
    // onApplyUserListSel.
    m_list->m_delegate = this;
    content->addChild(m_list);
    m_prev = UnionUi::pageArrow(false, w);
    m_next = UnionUi::pageArrow(true, w);
    for (KvButton* button : {m_prev, m_next}) {
        button->m_delegate = this;
        content->addChild(button, 1);
    }
    m_page = 1;
    // Zero pages until the first reply, so a click on the next arrow before then requests nothing.
    m_pages = 0;
    getUnionApply(1);
    return true;
}

// c_page is the page wanted, counted from 1, and page_num the number of rows on it: page 2 is
// asked for as "&c_page=2&page_num=7".
void CheckApplyPanel::getUnionApply(int page) {
    const std::string query = "&c_page=" + std::to_string(page) + "&page_num=" + std::to_string(kPageSize);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetUnionApply, query.c_str(), nullptr, nullptr);
}

void CheckApplyPanel::setRecs(const RspGetUnionApply& page) {
    // The page has room for its own number of rows; more would run off the window.
    const std::size_t rows = std::min(page.list.size(), static_cast<std::size_t>(kPageSize));
    if (rows < page.list.size())
        eng::logWarning("CheckApplyPanel", "a page of %zu applications: the first %zu shown",
                        page.list.size(), rows);
    m_list->show(std::vector<UnionApplyRec>(page.list.begin(), page.list.begin() + static_cast<long>(rows)));
    // The server's page number replaces the one onButtonClick set in advance, so the arrows match
    // the rows shown even if another page came back.
    m_page = page.c_page;
    m_pages = page.count_page;
    resetBtn();
}

void CheckApplyPanel::resetBtn() {
    // A page number of 0 or less becomes page 1 of 1, which hides both arrows.
    if (m_page <= 0) {
        m_page = 1;
        m_pages = 1;
    }
    // The page count never falls below the current page: page 3 of 2 becomes 3 of 3, hiding the
    // next arrow and leaving the previous one.
    if (m_pages < m_page) m_pages = m_page;
    m_prev->setVisible(m_page != 1);
    m_next->setVisible(m_page != m_pages);
}

void CheckApplyPanel::onButtonClick(KvButton* button) {
    if (button && button == m_next) {
        // m_page moves before the reply arrives, so a second quick click asks for the page after
        // that one.
        if (m_page < m_pages) getUnionApply(++m_page);
    } else if (button && button == m_prev) {
        if (m_page > 1) getUnionApply(--m_page);
    } else {
        // Other buttons, such as the panel's own close button, are left to the base class.
        KvPanelV2::onButtonClick(button);
    }
}

void CheckApplyPanel::onApplyUserListSel(ApplyUserItem* item, bool accept) {
    if (!item) return;
    // The decision names the application by its record id, not by its row, so it does not depend
    // on what the list shows when the server handles it.
    const std::string query = "&id=" + std::to_string(item->getRes().id);
    KvHttpPost1::instance()->postToUrl(this,
                                       accept ? KvCommand::UnionAgreeApply : KvCommand::UnionCancelApply,
                                       query.c_str(), nullptr, nullptr);
}

void CheckApplyPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const int cmd = info->cmdId;
    // Picks the reply member that belongs to the command; a reply to another command ends here
    // without an error message.
    const char* key = nullptr;
    if (cmd == commandId(KvCommand::UnionGetUnionApply))
        key = "union|getunionapply";
    else if (cmd == commandId(KvCommand::UnionAgreeApply))
        key = "union|agreeapply";
    else if (cmd == commandId(KvCommand::UnionCancelApply))
        key = "union|cancelapply";
    else
        return;
    eng::Dictionary* member = UnionUi::member(reply, key);
    if (!member) {
        eng::logWarning("CheckApplyPanel", "reply without \"%s\"", key);
        UnionUi::badData();
        return;
    }
    if (cmd == commandId(KvCommand::UnionGetUnionApply)) {
        RspGetUnionApply page;
        page.decode(member);
        setRecs(page);
        return;
    }
    int ok = 0;
    replyInt(member, "is_ok", ok);
    // The current page is read again after a successful decision, which also refreshes the page
    // count. With is_ok at 0 the rows stay as they are.
    if (ok != 0) getUnionApply(m_page);
}

} // namespace Korvane
