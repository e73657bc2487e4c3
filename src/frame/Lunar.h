// The Chinese lunar calendar for 1902 to 2099 from the kept year table: the lunar date of a
// Gregorian date, the names of lunar months and days, and the stem-branch names of years, months
// and days. A date or year outside the table gives month 0 and day 0; a number outside a name
// table gives an empty name. Stateless; names are UTF-8 literals.
#pragma once

#include <cstdint>

namespace Korvane {

class Lunar {
public:
    static constexpr int kFirstYear = 1901;
    static constexpr int kLastYear = 2099;
    static constexpr int kYears = kLastYear - kFirstYear + 1;
    // One row a year from 1901: the new year's Gregorian day (bits 0-4) and month (bits 5-6), bit
    // 20 - n set when lunar month n has 30 days, and the leap month's place in bits 20-23.
    static const std::uint32_t kYearTable[kYears];

    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;

    static Lunar LuanrDate(int year, int month, int day);
    // "正" … "腊".
    static const char* getChinaMonth(int month);
    // "初一" … "三十".
    static const char* getChinaDay(int day);
    static int animalsYear(int year);
    // Stem and branch of the year, 1864 being 甲子.
    static const char* getChinaYearName(int year);
    static const char* getChinaMonthName(int year, int month);
    // Stem and branch of a Gregorian day.
    static const char* getChinaDayName(int year, int month, int day);
};

} // namespace Korvane
