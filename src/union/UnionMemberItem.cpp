// A row of the member list.
#include "union/UnionMemberItem.h"

#include "ui/KvStretchableImage.h"
#include "union/UnionDef.h"
#include "union/UnionUi.h"

#include "engine/Clock.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

// Days from 1 January of year 1 to the date, counted with the calendar's leap years.
long long dayNumber(int year, int yearDay) {
    // yearDay counts from 0, so 1 January 1970 gives 0 and 1 January 1971 gives 365.
    long long days = yearDay;
    for (int y = 1970; y < year; ++y)
        days += UnionMemberItem::isLeapYear(y) ? 366 : 365;
    // Earlier years are subtracted, which keeps the count unbroken: 31 December 1969 is 364 - 365
    // = -1. A login time of 0 falls on that date in time zones west of Greenwich.
    for (int y = year; y < 1970; ++y)
        days -= UnionMemberItem::isLeapYear(y) ? 366 : 365;
    return days;
}

} // namespace

UnionMemberItem* UnionMemberItem::create(float width) {
    auto* item = new UnionMemberItem();
    return eng::finishCreate(item, item->init(width));
}

bool UnionMemberItem::init(float width) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(width, kHeight));
    m_background = KvStretchableImage::boxOfFrame("union_member_list.png", eng::Size(width, kHeight));
    m_background->setAnchorPoint(eng::Point(0, 0));
    addChild(m_background);
    return true;
}

bool UnionMemberItem::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int UnionMemberItem::delayTime(std::time_t login, std::time_t now) {
    std::tm then{};
    std::tm today{};
    if (!localtime_r(&login, &then) || !localtime_r(&now, &today)) return 0;
    // Dates are compared, not elapsed hours: a login at 23:50 seen at 00:10 the next day counts as
    // 1 day.
    const long long days =
        dayNumber(today.tm_year + 1900, today.tm_yday) - dayNumber(then.tm_year + 1900, then.tm_yday);
    return days < 0 ? 0 : static_cast<int>(days);
}

const char* UnionMemberItem::loginKey(int days) {
    // The limits are inclusive: 0 to 1, 2 to 4, 5 to 8, and 9 or more days. loginColor repeats
    // them, so change both together or text and colour disagree.
    if (days <= 1) return "union_89";
    if (days <= 4) return "union_90";
    if (days <= 8) return "union_91";
    return "union_92";
}

eng::Color3B UnionMemberItem::loginColor(int days) {
    if (days <= 1) return eng::Color3B(0, 255, 0);
    if (days <= 4) return eng::Color3B(255, 255, 0);
    if (days <= 8) return eng::Color3B(255, 0, 0);
    return UnionUi::kGrey;
}

// Call it once per row: the labels are added as new children, and a second call would lay another
// set over the first.
void UnionMemberItem::setRes(const UnionMember& member) {
    m_member = member;
    const float c = getContentSize().width / 2;
    const float y = kHeight / 2;
    const eng::Point mid(0.5f, 0.5f);
    UnionUi::label(this, member.u_name, 10, UnionUi::kValue, mid, eng::Point(c - 190, y));
    UnionUi::label(this, UnionDef::getOfficerName(member.rank), 10, UnionUi::kValue, mid,
                   eng::Point(c - 93, y));
    UnionUi::label(this, std::to_string(member.v_lv), 10, UnionUi::kValue, mid, eng::Point(c + 5, y));
    UnionUi::label(this, std::to_string(member.honor), 10, UnionUi::kValue, mid, eng::Point(c + 82, y));
    const int days = delayTime(member.last_login_time, static_cast<std::time_t>(eng::Clock::unixTime()));
    m_loginLabel = UnionUi::label(this, UnionUi::text(loginKey(days)), 12, loginColor(days), mid,
                                  eng::Point(c + 170, y));
}

void UnionMemberItem::setSel(eng::Node* frame) {
    if (!frame) return;
    if (frame->getParent() != this) {
        // The frame must outlive the moment between two parents, so it is held here while the old
        // row lets go of it. Removing it without cleanup leaves it fit for use in the new row.
        frame->retain();
        frame->removeFromParentAndCleanup(false);
        addChild(frame, 1);
        frame->release();
    }
    frame->setVisible(true);
}

} // namespace Korvane
