// The history's list of past unifications.
#include "world/HistroyItemPage.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "world/HistroyItemListNode.h"
#include "world/WorldArt.h"

#include "engine/Dictionary.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Korvane {

// Fetches the whole history once and pages through it locally. init builds the controls, shows "1
// / 1" and sends the request; the reply fills m_all, from which showPage copies one slice into the
// list. The buttons only change m_page and show another slice, without a new request. refreshBtn
// must follow a change of m_page or m_pageCount to bring the buttons and the label into line.
HistroyItemPage* HistroyItemPage::create() {
    auto* page = new HistroyItemPage();
    return eng::finishCreate(page, page->init());
}

HistroyItemPage::~HistroyItemPage() {
    // The request names this page as its receiver, so it is withdrawn before the page goes away.
    KvHttpPost1::instance()->destroy(this);
}

bool HistroyItemPage::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(452, 243));
    m_prev = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_next = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_prev || !m_next) return false;
    m_prev->setPosition(22, 141);
    m_next->setPosition(430, 141);
    // Both buttons use the same image; this one is mirrored to point the other way.
    m_next->setScaleX(-1);
    for (KvButton* button : {m_prev, m_next}) {
        button->m_scaleOnPress = true;
        button->m_delegate = this;
        addChild(button, 1);
    }
    m_pageLabel = WorldArt::label("1 / 1", 10, eng::Color3B(243, 234, 160));
    m_pageLabel->setPosition(226, m_pageLabel->getContentSize().height);
    addChild(m_pageLabel, 1);
    m_list = HistroyItemListNode::create();
    if (!m_list) return false;
    m_list->setPosition(226 - m_list->getContentSize().width / 2, 235);
    addChild(m_list, 1);
    m_page = 1;
    m_pageCount = 1;
    refreshBtn();
    // Sent last, because the reply handler uses the list, the label and the buttons.
    getHistroy();
    return true;
}

void HistroyItemPage::getHistroy() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetHistory, "", nullptr, "");
}

void HistroyItemPage::refreshBtn() {
    // An empty history yields 0 pages; counting it as 1 gives "1 / 1" and hides both buttons.
    if (m_pageCount == 0) m_pageCount = 1;
    if (m_page == 0) m_page = 1;
    m_prev->setVisible(m_page != 1);
    m_next->setVisible(m_page != m_pageCount);
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", m_page, m_pageCount);
    m_pageLabel->setString(text);
}

void HistroyItemPage::onButtonClick(KvButton* button) {
    if (button == m_prev && m_page >= 2) {
        --m_page;
    } else if (button == m_next && m_page < m_pageCount) {
        ++m_page;
    } else {
        return;
    }
    showPage(m_page);
    refreshBtn();
}

// Takes the half-open range from..to, clamped to the list: with 12 entries, 10..15 gives the last
// two, and 20..25 gives none.
std::vector<HistroyInfo> HistroyItemPage::getContent(int from, int to) const {
    const int n = static_cast<int>(m_all.size());
    from = std::max(0, std::min(from, n));
    to = std::max(from, std::min(to, n));
    return std::vector<HistroyInfo>(m_all.begin() + from, m_all.begin() + to);
}

void HistroyItemPage::showPage(int page) {
    const int n = static_cast<int>(m_all.size());
    // A start equal to n passes on purpose of the empty case: page 1 of no entries gives 0 > 0,
    // which is false, so the old rows are still cleared.
    if (kPerPage * (page - 1) > n) return;
    m_shown = getContent(kPerPage * (page - 1), std::min(kPerPage * page, n));
    m_list->setRes(m_shown);
    m_list->show();
}

void HistroyItemPage::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryGetHistory))
        return;
    static constexpr const char* kMember = "country|gethistory";
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    if (!member) return WorldArt::badData("HistroyItemPage", info->cmdId, kMember);
    // Only reached with a readable reply; a failed or malformed one leaves the entries and the
    // page as they were.
    m_all.clear();
    std::string history;
    // The list is decoded only if the text holds a '['; otherwise the history counts as empty.
    if (replyText(member, "history", history) && history.find('[') != std::string::npos) {
        RspHistroy rsp;
        rsp.decode(member);
        m_all = rsp.list;
    }
    m_page = 1;
    const int n = static_cast<int>(m_all.size());
    // Rounds up: 12 entries give (12 + 4) / 5 = 3 pages, 10 give 2, none gives 0, which refreshBtn
    // raises to 1.
    m_pageCount = (n + kPerPage - 1) / kPerPage;
    showPage(1);
    refreshBtn();
}

} // namespace Korvane
