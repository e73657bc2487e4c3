// Display formats of numbers and times.
#include "frame/KvDataHelper.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <ctime>
#include <initializer_list>
#include <string>

namespace Korvane {

namespace {

const char* const kCommon = "common_CN.json";
// Day of the year on which each month begins, 1-based. March starts on 31 + 28 + 1 = 60, or on 61
// in a leap year.
const int kCommonStart[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
const int kLeapStart[12] = {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336};
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* text(const char* key) {
    return KvTextManage::instance()->get(kCommon, key);
}

// The unit is chosen from the largest down, and division drops the rest: 1234567 becomes 123 with
// the smaller unit, while 999999 stays in full. Negative numbers fall under the second test and
// are shown in full whatever their size.
const char* scaled(int n, const char* hundredMillion, const char* tenThousand) {
    if (n >= 100000000) return KvString::format("%d%s", n / 100000000, hundredMillion)->getCString();
    if (n < 1000000) return KvString::format("%d", n)->getCString();
    return KvString::format("%d%s", n / 10000, tenThousand)->getCString();
}

std::tm localTm(long long t) {
    std::time_t when = static_cast<std::time_t>(t);
    std::tm out{};
    localtime_r(&when, &out);
    return out;
}

// The time texts carry "%d" places for their numbers. A resource update can replace the tables,
// so a text is never handed to printf: each "%d" takes the next number, anything else stays.
const char* fill(const char* key, std::initializer_list<int> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (const char* p = text(key); *p; ++p) {
        // Once the numbers run out, a further "%d" is copied as it stands; numbers without a place
        // are dropped.
        if (p[0] == '%' && p[1] == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++p;
            continue;
        }
        out += *p;
    }
    // The local string dies on return, so the text is handed over in an autoreleased KvString.
    return KvString::stringWithCString(out.c_str())->getCString();
}

const char* dateText(const std::tm& t, bool withYear) {
    if (withYear) return fill("Time_yearMonthDay", {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday});
    return fill("Time_monthDay", {t.tm_mon + 1, t.tm_mday});
}

} // namespace

const char* KvDataHelper::formatNumber(int n) {
    return scaled(n, "\xE4\xBA\xBF", "\xE4\xB8\x87");
}

const char* KvDataHelper::formatMoneyNumber(int n) {
    return scaled(n, "B", "A");
}

const char* KvDataHelper::secToString(int seconds) {
    if (seconds < 0) {
        eng::logWarning("KvDataHelper", "negative countdown %d shown as zero", seconds);
        seconds = 0;
    }
    // 3725 gives 01:02:05. The hours are not wrapped at a day, so 360000 gives 100:00:00.
    return KvString::format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60)->getCString();
}

const char* KvDataHelper::secToChinaString(int seconds) {
    if (seconds < 0) eng::logWarning("KvDataHelper", "negative duration %d shown as zero", seconds);
    if (seconds <= 0) return "0";
    std::string out;
    const int parts[3] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
    const char* const units[3] = {"Hour", "Minute", "Second"};
    for (int i = 0; i < 3; ++i) {
        // Zero parts are left out even in the middle: 3605 shows one hour and five seconds, with
        // no minutes.
        if (parts[i] == 0) continue;
        out += std::to_string(parts[i]);
        out += text(units[i]);
    }
    return KvString::stringWithCString(out.c_str())->getCString();
}

const char* KvDataHelper::secToTimeString(int unixTime) {
    std::tm t = localTm(unixTime);
    return KvString::format("%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                            t.tm_hour, t.tm_min, t.tm_sec)
        ->getCString();
}

// Picks the wording by age: just now, minutes, hours, days, then a date. Minutes go by elapsed
// time alone, so 23:50 seen at 00:10 is 20 minutes ago; from one hour on, the local midnight
// decides whether a time still counts as today.
const char* KvDataHelper::secToFriendTimeString(int unixTime) {
    long long now = eng::Clock::unixTime();
    std::tm then = localTm(unixTime);
    std::tm today = localTm(now);
    long long elapsed = now - unixTime;
    if (elapsed < 0) {
        eng::logWarning("KvDataHelper", "time %d lies %lld s after now; shown as its date", unixTime,
                        -elapsed);
        // The year appears only when it differs from the current local one.
        return dateText(then, then.tm_year != today.tm_year);
    }
    long long sinceMidnight = today.tm_hour * 3600 + today.tm_min * 60 + today.tm_sec;
    if (elapsed < 60) return text("Time_just");
    if (elapsed < 3600) return fill("Time_minB", {static_cast<int>(elapsed / 60)});
    if (elapsed < 86400) {
        // More seconds have passed than today has had, so the time lies before midnight. At 10:00
        // today has had 36000 s; 23:00 last evening is 39600 s ago and takes the day wording
        // instead of 11 hours.
        if (elapsed > sinceMidnight) return text("Time_dayB1");
        return fill("Time_hourB", {static_cast<int>(elapsed / 3600)});
    }
    // Whole days between that time and today's midnight. At 10:00, 09:00 yesterday is 90000 s ago:
    // (90000 - 36000) / 86400 = 0. At 20:00 the day before it is 136800 s, which gives 1. The
    // difference cannot be negative, as elapsed is at least a full day here.
    long long n = (elapsed - sinceMidnight) / 86400;
    if (n == 0) return text("Time_dayB1");
    if (n == 1) return text("Time_dayB2");
    // n counts from 0 for yesterday, so the shown number is n + 1, from 3 to 7.
    if (n <= 6) return fill("Time_dayB", {static_cast<int>(n + 1)});
    return dateText(then, then.tm_year != today.tm_year);
}

bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

void GetDay(int dayOfYear, int& month, int& day, bool leap) {
    if (dayOfYear < 1 || dayOfYear > (leap ? 366 : 365)) {
        eng::logWarning("KvDataHelper", "day %d is outside the year", dayOfYear);
        return;
    }
    int m = 0;
    // Takes off whole months until the rest fits into one. Day 60 leaves 29 after January: that is
    // 29 February in a leap year, otherwise 1 March. The loop stops at December, where the range
    // check above guarantees a rest of at most 31.
    while (m < 11) {
        int length = kMonthDays[m] + (m == 1 && leap ? 1 : 0);
        if (dayOfYear <= length) break;
        dayOfYear -= length;
        ++m;
    }
    // Added rather than assigned, so the caller's values must start at zero.
    month += m + 1;
    day += dayOfYear;
}

const char* day2date(int days) {
    if (days < 0) {
        eng::logWarning("KvDataHelper", "day count %d before 1900", days);
        return "";
    }
    int year = 1900;
    // Takes off whole years while at least one is left. 1900 is not a leap year, so day 365
    // becomes day 0 of 1901.
    while (days >= (isLeapYear(year) ? 366 : 365)) {
        days -= isLeapYear(year) ? 366 : 365;
        ++year;
    }
    int month = 0;
    int day = 0;
    // The remaining count starts at 0 but GetDay expects 1 for 1 January, hence the + 1. Day 59 is
    // passed as 60 and gives 1900-03-01.
    GetDay(days + 1, month, day, isLeapYear(year));
    return KvString::format("%04d-%02d-%02d", year, month, day)->getCString();
}

int dayOfYear(int year, int month, int day) {
    bool leap = isLeapYear(year);
    if (month < 1 || month > 12) return 0;
    int length = kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > length) return 0;
    // The first of the month already counts as a day, hence the - 1: 1 March 2024 is 61 + 1 - 1 =
    // 61. Real dates start at 1, which leaves 0 free to mean an invalid one.
    return (leap ? kLeapStart : kCommonStart)[month - 1] + day - 1;
}

} // namespace Korvane
