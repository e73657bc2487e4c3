// Lunar dates and stem-branch names from the kept year table.
#include "frame/Lunar.h"

#include "frame/KvDataHelper.h"
#include "frame/KvString.h"

#include "engine/Log.h"

namespace Korvane {

namespace {

const char* const kMonths[12] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
const char* const kDigits[11] = {"日", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
const char* const kTens[4] = {"初", "十", "廿", "卅"};
const char* const kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// The % operator keeps the sign of the dividend, which would give a negative index for years
// before a cycle's start; -1 over 12 becomes 11 here.
int positiveMod(int a, int n) {
    int r = a % n;
    return r < 0 ? r + n : r;
}

// No range check: the caller must keep the year within the table.
std::uint32_t row(int year) {
    return Lunar::kYearTable[year - Lunar::kFirstYear];
}

// Day of the year of that lunar year's new year.
int newYearDay(int year) {
    std::uint32_t entry = row(year);
    return dayOfYear(year, static_cast<int>((entry >> 5) & 3), static_cast<int>(entry & 31));
}

const char* pair(const char* first, const char* second) {
    return KvString::format("%s%s", first, second)->getCString();
}

} // namespace

Lunar Lunar::LuanrDate(int year, int month, int day) {
    Lunar out;
    out.year = year;
    int d = dayOfYear(year, month, day);
    // The first table year is refused too, because a date before its new year would need the row
    // of the year before.
    if (year <= kFirstYear || year > kLastYear || d == 0) {
        eng::logWarning("Lunar", "%04d-%02d-%02d is outside the lunar table", year, month, day);
        return out;
    }
    // k is the day within the lunar year, from 1. With new year on day 36, day 60 gives 25. Day 10
    // gives -25, so it is counted on from the previous new year: if that was day 47 of 365, k is
    // 10 + 365 - 47 + 1 = 329.
    int k = d - newYearDay(year) + 1;
    if (k < 1) {
        --year;
        k = d + dayOfYear(year, 12, 31) - newYearDay(year) + 1;
    }
    std::uint32_t entry = row(year);
    int n = 1;
    // n is a place in the year, with a leap month taking a place of its own, hence up to 13. For k
    // = 70 and months of 30 and 29 days, the loop stops at n = 3 with day 11 left.
    for (; n <= 13; ++n) {
        int length = (entry >> (20 - n)) & 1 ? 30 : 29;
        if (k <= length) break;
        k -= length;
    }
    int leapAfter = static_cast<int>((entry >> 20) & 15);
    out.year = year;
    out.day = k;
    // With a leap month after month 4, place 5 is the leap fourth month and place 6 is month 5, so
    // later places are one too high.
    if (leapAfter != 0 && n > leapAfter) {
        out.leap = n == leapAfter + 1;
        out.month = n - 1;
    } else {
        out.month = n;
    }
    return out;
}

const char* Lunar::getChinaMonth(int month) {
    if (month < 1 || month > 12) {
        eng::logWarning("Lunar", "no lunar month %d", month);
        return "";
    }
    return kMonths[month - 1];
}

const char* Lunar::getChinaDay(int day) {
    if (day < 1 || day > 30) {
        eng::logWarning("Lunar", "no lunar day %d", day);
        return "";
    }
    // Whole tens are written out because the pairing below would turn 10 into 十日; 23 pairs
    // correctly as 廿三.
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    return pair(kTens[day / 10], kDigits[day % 10]);
}

// The same index as the branch in getChinaYearName: 2020 gives 0, which is 子.
int Lunar::animalsYear(int year) {
    return positiveMod(year - 4, 12);
}

const char* Lunar::getChinaYearName(int year) {
    return pair(kStems[positiveMod(year - 1864, 10)], kBranches[positiveMod(year - 1864, 12)]);
}

const char* Lunar::getChinaMonthName(int year, int month) {
    if (month < 1 || month > 12) {
        eng::logWarning("Lunar", "no month name for month %d", month);
        return "";
    }
    int twice = 2 * positiveMod(year, 5);
    // For 2024 twice is 8, so month 1 gives 1 + 8 - 7 = 2, and with branch 2 the name is 丙寅. The
    // added 10 does not change a result taken modulo 10.
    int stem = positiveMod(month + twice + (twice < 5 ? 10 : 0) - 7, 10);
    return pair(kStems[stem], kBranches[(month + 1) % 12]);
}

const char* Lunar::getChinaDayName(int year, int month, int day) {
    if (year < 1000 || year > 9999 || dayOfYear(year, month, day) == 0) {
        eng::logWarning("Lunar", "no day name for %d-%d-%d", year, month, day);
        return "";
    }
    // January and February count as months 13 and 14 of the year before. 2000-01-01 becomes month
    // 13 of 1999, giving g = 605 and z = 691, hence 戊午.
    if (month <= 2) {
        month += 12;
        --year;
    }
    int c = year / 100;
    int y = year % 100;
    int g = 4 * c + c / 4 + 5 * y + y / 4 + (3 * month + 3) / 5 + day - 3;
    int z = g + 4 * c + 10 + (month % 2 == 0 ? 6 : 0);
    // Both count from 1; 0 stands for the last name.
    return pair(kStems[(g % 10 + 9) % 10], kBranches[(z % 12 + 11) % 12]);
}

} // namespace Korvane
