// The sign-in window: building, paging, VIP browsing and the sign-in reply.
#include "quest/KvCheckinsPanel.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "quest/CGiftInfo.h"
#include "quest/CheckinsGift.h"
#include "quest/KvVipPanel.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace Korvane {

using namespace RewardParts;

namespace {

// Shows sign-in rewards by page and VIP level and sends the sign-in request. init reads the player
// state, loads rewards from the database into m_bigGift and m_pageList, and copies them into the
// cells and rows. The VIP arrows reload both reward sets, while the page arrows change the day
// pictures, row states and page rewards. Signing in from a row or from the big button sends the
// same command, and m_sentRow remembers which it was until the reply comes. The reply updates
// UserData, from which later row states are worked out.
constexpr float kWidth = 468;
constexpr float kHeight = 288;
// The last day that has a row of its own. A sign count of 27 therefore means that the next sign-in
// is the big gift's.
constexpr int kLastRowDay = 27;

// The normal picture also serves as the pressed one, and as the disabled one when disabled is
// null.
KvButton* imageButton(const char* up, const char* disabled) {
    return KvButton::buttonWithImages(up, up, disabled ? disabled : up, "com_click.wav");
}

struct DayReward {
    float coefficient = 0;
    std::string item;
};

// Runs one reward query and copies the result out, so callers hold no reader. An unopened database
// or a null reader gives an empty list, the same as a query without rows.
std::vector<DayReward> readRewards(const char* sql, const std::vector<KvDatabase::Value>& values) {
    std::vector<DayReward> rows;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return rows;
    KvDBReader* reader = db->executeReader(sql, values);
    while (reader && reader->next()) {
        DayReward row;
        // A NULL coefficient reads as 0.
        row.coefficient = static_cast<float>(std::strtod(reader->getCString("coefficient"), nullptr));
        row.item = reader->getString("reward");
        rows.push_back(row);
    }
    return rows;
}

} // namespace

KvCheckinsPanel* KvCheckinsPanel::create() {
    auto* panel = new KvCheckinsPanel();
    return eng::finishCreate(panel, panel->init());
}

// Undoes what the panel registered or retained: its place as the target of HTTP replies, the page
// entries, the big gift and the sheets that init cached under this pointer.
KvCheckinsPanel::~KvCheckinsPanel() {
    KvHttpPost1::instance()->destroy(this);
    clearPageList();
    if (m_bigGift) m_bigGift->release();
    KvRCManager::releaseResources(this, false);
}

// Row days run 1 to 5 on page 1, 6 to 10 on page 2 and so on. With 4 days signed, day 5 is next
// and page 1 shows; with 5 signed, 5 / 5 + 1 gives page 2, where day 6 stands. A count of 30 would
// give 7 and is clamped to 6, and a negative count gives 1.
int KvCheckinsPanel::pageOf(int signDays) {
    const int page = signDays > 4 ? signDays / 5 + 1 : 1;
    return std::clamp(page, 1, kPages);
}

// The day number comes from the server's clock, not the device's, but is converted in the device's
// local time zone.
int KvCheckinsPanel::todayOfMonth() {
    const std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// Compares the day of the month alone, so the stored dates must all belong to the current month.
bool KvCheckinsPanel::signedToday() {
    const std::vector<int>& dates = UserData::instance()->getSignInDate();
    return std::find(dates.begin(), dates.end(), todayOfMonth()) != dates.end();
}

bool KvCheckinsPanel::init() {
    if (!KvPanelV2::init(common("checkins"), eng::Size(kWidth, kHeight))) return false;
    KvRCManager::cacheResource(this, "checkins.png", "checkins.plist", nullptr);
    KvRCManager::cacheResource(this, "MailPanel.png", "MailPanel.plist", nullptr);
    KvRCManager::cacheResource(this, "general_soul.pvr.ccz", "general_soul.plist", nullptr);
    KvRCManager::cacheResource(this, "tactical_effect.png", "tactical_effect.plist", nullptr);
    UserData* user = UserData::instance();
    const int signDays = user->getSignDay();

    eng::Node* body = box("com_box.png", eng::Size(450, 255), eng::Point(0.5f, 0));
    body->setPosition(kWidth / 2, 8);
    m_content->addChild(body);
    KvSprite* banner = frameSprite("sign_AD.png");
    banner->setPosition(200, 248);
    m_content->addChild(banner, 1);
    m_vipButton = imageButton("first_a0_4_1.png", nullptr);
    m_vipButton->setPosition(410, 248);
    m_vipButton->m_delegate = this;
    m_content->addChild(m_vipButton, 1);
    for (float y : {228.0f, 50.0f}) {
        KvSprite* line = frameSprite("sign_line.png");
        line->setPosition(kWidth / 2, y);
        m_content->addChild(line, 1);
    }
    KvSprite* header = frameSprite("sign_header.png");
    header->setPosition(kWidth / 2, 222);
    m_content->addChild(header, 1);
    KvSprite* fireworks = frameSprite("sign_fireworks.png");
    fireworks->setPosition(70, 30);
    m_content->addChild(fireworks, 1);

    m_bigButton = imageButton("sign_button.png", "sign_button_invalid.png");
    m_bigButton->setPosition(413, 27);
    m_content->addChild(m_bigButton, 2);
    // The big gift can be claimed when 27 days are signed and the wage flag is still set.
    // Otherwise the button is disabled and also loses its delegate.
    const bool bigOpen = signDays == kLastRowDay && user->getWage();
    m_bigButton->setIsEnable(bigOpen);
    m_bigButton->m_delegate = bigOpen ? this : nullptr;

    // Browsing starts at the player's own level. Level 0 has no page here and starts at 1, and
    // levels above kMaxVip start at kMaxVip.
    m_vip = std::clamp(user->getVipLv() > 0 ? user->getVipLv() : 1, 1, kMaxVip);
    // The order matters: setBigGift writes the values loaded here into the cells that
    // initWithBigGift creates, and returns early if either is missing.
    loadBigGiftInfo(m_vip);
    initWithBigGift();
    setBigGift();

    m_vipCaption = KvColorLabel::label();
    if (m_vipCaption) {
        // The caption is three runs so that the number stands alone as run 1, which changeVip
        // replaces. Merging the runs would break that index.
        m_vipCaption->appendString((std::string(common("vip")) + "  ").c_str(), kGold, 11);
        m_vipCaption->appendString(std::to_string(m_vip).c_str(), kGold, 11);
        m_vipCaption->appendString((std::string("  ") + common("vip_gift")).c_str(), kGold, 11);
        m_vipCaption->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_vipCaption->setPosition(kWidth / 2, 60);
        m_content->addChild(m_vipCaption, 1);
    }
    const float captionHalf = m_vipCaption ? m_vipCaption->getContentSize().width / 2 : 40;
    m_plus = imageButton("sign_arrow_button.png", nullptr);
    m_plus->setPosition(kWidth / 2 + captionHalf + 12, 60);
    m_minus = imageButton("sign_arrow_button.png", nullptr);
    m_minus->setScaleX(-1);
    m_minus->setPosition(kWidth / 2 - captionHalf - 12, 60);
    for (KvButton* arrow : {m_plus, m_minus}) {
        arrow->m_delegate = this;
        m_content->addChild(arrow, 2);
    }
    m_minus->setVisible(m_vip > 1);
    m_plus->setVisible(m_vip < kMaxVip);

    m_previous = imageButton("sale_add.png", nullptr);
    m_previous->setPosition(15, 137);
    m_next = imageButton("sale_add.png", nullptr);
    m_next->setRotation(180);
    m_next->setPosition(453, 139);
    for (KvButton* pageButton : {m_previous, m_next}) {
        pageButton->m_delegate = this;
        m_content->addChild(pageButton, 2);
    }
    // m_page has to be set before the calls below, because setIsCanGet works out its days from it.
    m_page = pageOf(signDays);
    m_previous->setVisible(m_page > 1);
    m_next->setVisible(m_page < kPages);

    loadGiftInfo(m_vip, m_page);
    for (int i = 0; i < kRows; ++i) {
        CheckinsGift* row = CheckinsGift::create();
        if (!row) return false;
        row->ignoreAnchorPointForPosition(false);
        row->setAnchorPoint(eng::Point(0.5f, 0.5f));
        row->setPosition(kWidth / 2, 208 - 35 * static_cast<float>(i));
        row->getButton()->m_delegate = this;
        m_content->addChild(row, 1);
        m_rows[i] = row;
    }
    // These three fill the rows and skip null ones, so they must follow the loop that creates
    // them.
    setGiftInfo();
    setDaylist(m_page);
    setIsCanGet();
    return true;
}

// Gives back the reference that loadGiftInfo took on each entry, then drops the pointers.
void KvCheckinsPanel::clearPageList() {
    for (CGiftInfo* info : m_pageList)
        info->release();
    m_pageList.clear();
}

// The holder is created and retained once, then overwritten in place on later VIP changes, so
// pointers from getBigGift stay valid while the panel lives.
void KvCheckinsPanel::loadBigGiftInfo(int vip) {
    if (!m_bigGift) {
        m_bigGift = CGiftInfo::create();
        m_bigGift->retain();
    }
    const std::vector<DayReward> rows = readRewards(
        "select coefficient,reward from sign_in_gift_bag where day=? and vip_lv=?", {kBigGiftDay, vip});
    for (const DayReward& row : rows) {
        m_bigGift->setCoeffient(row.coefficient);
        m_bigGift->setItem(row.item);
    }
}

// Page 2 asks for days 2 * 5 - 4 = 6 to 10. Page 6 asks for 26 to 30, although its rows past day
// 27 are hidden by setDaylist. The query sorts by day because setGiftInfo pairs entries with rows
// by position.
void KvCheckinsPanel::loadGiftInfo(int vip, int page) {
    clearPageList();
    const std::vector<DayReward> rows = readRewards(
        "select coefficient,reward from sign_in_gift_bag where vip_lv=? and day>=? and day<=? order by day",
        {vip, page * kRows - 4, page * kRows});
    for (const DayReward& row : rows) {
        CGiftInfo* info = CGiftInfo::create();
        info->setCoeffient(row.coefficient);
        info->setItem(row.item);
        // The list holds plain pointers, so it needs its own reference; clearPageList releases it.
        info->retain();
        m_pageList.push_back(info);
    }
}

void KvCheckinsPanel::setGiftInfo() {
    for (std::size_t i = 0; i < m_pageList.size() && i < static_cast<std::size_t>(kRows); ++i)
        if (m_rows[i]) m_rows[i]->setGift(m_pageList[i]);
}

// Creates the strip's six cells: the two officer wages, the coin amount, and three item cells
// without a picture. The coin count of 0 is a placeholder that setBigGift replaces. Call it once,
// since a second call would add six more cells to m_content.
void KvCheckinsPanel::initWithBigGift() {
    const OfficerInfo officer = UserData::instance()->getOfficerInfo(-1);
    const char* pictures[3] = {"resource_b_5001.jpg", "resource_b_5002.jpg", "resource_b_5001.jpg"};
    const int counts[3] = {officer.wage1, officer.wage2, 0};
    for (int i = 0; i < 6; ++i) {
        m_bigCells[i] = CheckinsGift::makeCell(i < 3 ? pictures[i] : nullptr, i < 3 ? counts[i] : 0);
        const float w = m_bigCells[i]->getContentSize().width;
        m_bigCells[i]->setPosition(150 + static_cast<float>(i) * (w + 8), 27);
        m_content->addChild(m_bigCells[i], 1);
    }
}

void KvCheckinsPanel::setBigGift() {
    if (!m_bigGift || !m_bigCells[2]) return;
    if (auto* coin = dynamic_cast<eng::LabelTTF*>(m_bigCells[2]->getChildByTag(CheckinsGift::kLabelTag)))
        coin->setString(std::to_string(CheckinsGift::dayCoin(m_bigGift->getCoeffient())));
    std::vector<std::string> items;
    spliteStr(m_bigGift->getItem().c_str(), items, '|');
    // Hidden first, so that item cells from the previous VIP level do not linger when the new one
    // has fewer items.
    for (int i = 3; i < 6; ++i)
        m_bigCells[i]->setVisible(false);
    const std::size_t shown = items.size() == 2 ? 2 : std::min<std::size_t>(items.size(), 3);
    // Items go to cells 3 to 5 in text order. Two items fill cells 3 and 4 and leave 5 hidden; a
    // fourth item would not be shown. A cell also stays hidden when showItem returns false.
    for (std::size_t k = 0; k < shown; ++k) {
        eng::Node* cell = m_bigCells[3 + k];
        cell->setVisible(CheckinsGift::showItem(cell, items[k]));
    }
}

void KvCheckinsPanel::setDaylist(int page) {
    for (int i = 0; i < kRows; ++i) {
        if (!m_rows[i]) continue;
        // Page 1, row 0 gives 5 + 0 - 4 = day 1. Page 6 begins at day 26, so rows 0 and 1 are days
        // 26 and 27 and the others are hidden.
        const int day = page * kRows + i - 4;
        m_rows[i]->setDay(("day_" + std::to_string(day) + ".png").c_str());
        m_rows[i]->setVisible(!(page == kPages && i >= 2));
    }
}

// Sets each row by comparing its day with the open day. With 6 days signed and the wage flag set,
// page 2 shows day 6 received, day 7 open and days 8 to 10 disabled. It reads m_page and UserData
// afresh, so call it after either changes.
void KvCheckinsPanel::setIsCanGet() {
    UserData* user = UserData::instance();
    // The day after the last signed one, in 64 bits: the server's count can be any int.
    const long long open = static_cast<long long>(user->getSignDay()) + 1;
    const bool wage = user->getWage();
    for (int i = 0; i < kRows; ++i) {
        if (!m_rows[i]) continue;
        const int day = m_page * kRows + i - 4;
        if (day == open)
            // Without the wage flag the open day was signed in already when today is a sign-in date.
            m_rows[i]->isCanGet(wage            ? CheckinsGift::kOpen
                                : signedToday() ? CheckinsGift::kReceived
                                                : CheckinsGift::kDisabled);
        else if (day > open)
            m_rows[i]->isCanGet(CheckinsGift::kDisabled);
        else
            m_rows[i]->isCanGet(CheckinsGift::kReceived);
    }
}

void KvCheckinsPanel::sendSignIn() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MainGetWage, "", nullptr, nullptr);
}

// At either end the clamp returns the same level and nothing is reloaded. Row states are left
// alone because they depend on the sign count and page, not on the VIP level.
void KvCheckinsPanel::changeVip(int delta) {
    const int vip = std::clamp(m_vip + delta, 1, kMaxVip);
    if (vip == m_vip) return;
    m_vip = vip;
    m_minus->setVisible(m_vip > 1);
    m_plus->setVisible(m_vip < kMaxVip);
    if (m_vipCaption) m_vipCaption->setString(1, std::to_string(m_vip).c_str());
    loadGiftInfo(m_vip, m_page);
    setGiftInfo();
    loadBigGiftInfo(m_vip);
    setBigGift();
}

void KvCheckinsPanel::changePage(int delta) {
    const int page = std::clamp(m_page + delta, 1, kPages);
    if (page == m_page) return;
    // Stored before the calls below, since setIsCanGet reads m_page rather than taking a page
    // argument.
    m_page = page;
    m_previous->setVisible(m_page > 1);
    m_next->setVisible(m_page < kPages);
    setDaylist(m_page);
    setIsCanGet();
    loadGiftInfo(m_vip, m_page);
    setGiftInfo();
}

void KvCheckinsPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_vipButton) {
        KvVipPanel::openVipPanel();
        // Closes this window by passing its own close button to the base class, as if the player
        // had pressed it.
        KvPanelV2::onButtonClick(m_closeButton);
        return;
    }
    if (button == m_bigButton) {
        m_sentRow = -1;
        sendSignIn();
    } else if (button == m_plus) {
        changeVip(1);
    } else if (button == m_minus) {
        changeVip(-1);
    } else if (button == m_next) {
        changePage(1);
    } else if (button == m_previous) {
        changePage(-1);
    } else {
        for (int i = 0; i < kRows; ++i) {
            if (m_rows[i] && button == m_rows[i]->getButton()) {
                // Set before sending, so that the reply handler knows which row to mark. The big
                // button stores -1 instead.
                m_sentRow = i;
                sendSignIn();
            }
        }
    }
    KvPanelV2::onButtonClick(button);
}

void KvCheckinsPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

// Ignores failed posts and replies to other commands, which leaves the player state and rows as
// they were.
void KvCheckinsPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::MainGetWage))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "main|getwage");
    if (!member) {
        eng::logWarning("KvCheckinsPanel", "reply of command 226 without its member");
        return showBadDataDialog();
    }
    UserData* user = UserData::instance();
    // The sign count is not raised here. The cleared flag and today's date together make
    // setIsCanGet show the open day as received when the player pages away and back.
    user->setWage(false);
    std::vector<int> dates = user->getSignInDate();
    dates.push_back(todayOfMonth());
    user->setSignInDate(dates);
    const std::string text = gainLines(itemTriples(replyMember(member, "wage_item")));
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!text.empty())
        KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), text.c_str(), 12,
                                           eng::Color3B(0, 255, 0));
    if (m_sentRow >= 0 && m_sentRow < kRows && m_rows[m_sentRow])
        m_rows[m_sentRow]->isCanGet(CheckinsGift::kReceived);
    m_sentRow = -1;
    // The count is still the one from before this sign-in, so 27 means that day 28 was just
    // claimed and the big button must close.
    if (user->getSignDay() == kLastRowDay) {
        m_bigButton->setIsEnable(false);
        m_bigButton->m_delegate = nullptr;
    }
}

} // namespace Korvane
