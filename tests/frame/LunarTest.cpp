// The lunar calendar: the kept table's published rows, dates around a new year and a leap month,
// the month and day names, stem-branch names of years, months and days, and dates outside the
// table or the calendar.
#include "frame/Lunar.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

using Korvane::Lunar;

namespace {

// No scene or frame loop runs in these tests, so autoreleased objects are let go by hand after
// each one.
struct LunarTest : ::testing::Test {
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

} // namespace

TEST_F(LunarTest, KeptTableHoldsThePublishedRows) {
    const struct {
        int year;
        std::uint32_t row;
    } rows[] = {{1901, 0x04AE53}, {1902, 0x0A5748}, {1903, 0x5526BD},
                {2000, 0x0C9645}, {2020, 0x474AB9}, {2099, 0x2D92B5}};
    for (const auto& r : rows)
        EXPECT_EQ(Lunar::kYearTable[r.year - Lunar::kFirstYear], r.row) << r.year;
    // Every row names a new year between January 21 and February 20 and at most one leap month.
    for (int i = 0; i < Lunar::kYears; ++i) {
        // Bits 0 to 4 hold the new year's day, bits 5 and 6 its month, and bits 20 and up the leap
        // month, 0 for none. For 2020, 0x474AB9 gives day 25, month 1 and leap month 4.
        std::uint32_t row = Lunar::kYearTable[i];
        int month = (row >> 5) & 3;
        int day = row & 31;
        EXPECT_TRUE((month == 1 && day >= 21) || (month == 2 && day <= 20)) << 1901 + i;
        EXPECT_LE(row >> 20, 12u) << 1901 + i;
    }
}

// Each case gives a calendar date and the lunar date expected for it. January 24, 2020 is one day
// before the new year and so still belongs to lunar 2019. May 22 and 23 show month 4 ending and
// starting again, told apart only by the leap flag.
TEST_F(LunarTest, DatesAroundNewYearAndLeapMonth) {
    const struct {
        int y, m, d;
        int year, month, day;
        bool leap;
    } cases[] = {
        {2020, 1, 25, 2020, 1, 1, false},    {2020, 1, 24, 2019, 12, 30, false},
        {2020, 5, 22, 2020, 4, 30, false},   {2020, 5, 23, 2020, 4, 1, true},
        {2020, 6, 20, 2020, 4, 29, true},    {2020, 6, 21, 2020, 5, 1, false},
        {2020, 12, 31, 2020, 11, 17, false}, {2000, 2, 5, 2000, 1, 1, false},
        {2000, 2, 4, 1999, 12, 29, false},   {1902, 2, 7, 1901, 12, 29, false},
        {2099, 12, 31, 2099, 11, 20, false},
    };
    for (const auto& c : cases) {
        Lunar l = Lunar::LuanrDate(c.y, c.m, c.d);
        EXPECT_EQ(l.year, c.year) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.month, c.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.day, c.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.leap, c.leap) << c.y << "-" << c.m << "-" << c.d;
    }
}

// June 1901 gives no day although 1901 has a row; the test above reaches that lunar year from
// February 1902. The year comes back as passed in, so callers must look at month or day for a
// zero.
TEST_F(LunarTest, DatesOutsideTheTableOrCalendarGiveNoDay) {
    const struct {
        int y, m, d;
    } cases[] = {{1901, 6, 1},  {1900, 1, 1}, {2100, 1, 1},  {2020, 0, 1},
                 {2020, 13, 1}, {2020, 1, 0}, {2020, 1, 40}, {2019, 2, 29}};
    for (const auto& c : cases) {
        Lunar l = Lunar::LuanrDate(c.y, c.m, c.d);
        EXPECT_EQ(l.year, c.y);
        EXPECT_EQ(l.month, 0) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.day, 0) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(LunarTest, MonthAndDayNames) {
    EXPECT_STREQ(Lunar::getChinaMonth(1), "正");
    EXPECT_STREQ(Lunar::getChinaMonth(11), "十一");
    EXPECT_STREQ(Lunar::getChinaMonth(12), "腊");
    EXPECT_STREQ(Lunar::getChinaMonth(0), "");
    EXPECT_STREQ(Lunar::getChinaMonth(13), "");
    const struct {
        // 20 and 30 have names of their own, while 21 to 29 share the prefix 廿, so the tens need
        // separate cases.
        int day;
        const char* name;
    } days[] = {{1, "初一"},  {10, "初十"}, {15, "十五"}, {20, "二十"}, {21, "廿一"}, {23, "廿三"},
                {29, "廿九"}, {30, "三十"}, {0, ""},      {31, ""},     {40, ""}};
    for (const auto& d : days)
        EXPECT_STREQ(Lunar::getChinaDay(d.day), d.name) << d.day;
}

TEST_F(LunarTest, StemBranchNames) {
    // Names repeat every 60 years, so 1864 and 1984 agree. 2020 is 36 years on: stem 36 % 10 = 6
    // is 庚, branch 36 % 12 = 0 is 子. 1863 lies before the cycle's start and must wrap to its last
    // name.
    EXPECT_STREQ(Lunar::getChinaYearName(1864), "甲子");
    EXPECT_STREQ(Lunar::getChinaYearName(1984), "甲子");
    EXPECT_STREQ(Lunar::getChinaYearName(2020), "庚子");
    EXPECT_STREQ(Lunar::getChinaYearName(1863), "癸亥");
    EXPECT_EQ(Lunar::animalsYear(2020), 0); // rat
    EXPECT_EQ(Lunar::animalsYear(2021), 1);
    // The first month of a 甲 or 己 year is 丙寅.
    EXPECT_STREQ(Lunar::getChinaMonthName(1984, 1), "丙寅");
    EXPECT_STREQ(Lunar::getChinaMonthName(2020, 1), "戊寅");
    // Eleven months after 戊寅 the stem moves from 4 to 15 % 10 = 5, 己, and the branch from 2 to 13
    // % 12 = 1, 丑.
    EXPECT_STREQ(Lunar::getChinaMonthName(2020, 12), "己丑");
    EXPECT_STREQ(Lunar::getChinaMonthName(2020, 0), "");
    EXPECT_STREQ(Lunar::getChinaMonthName(2020, 13), "");
    // January 1 and March 1, 2000 are 31 + 29 = 60 days apart and share a name, which holds only
    // if February 29 is counted.
    const struct {
        int y, m, d;
        const char* name;
    } days[] = {{2000, 1, 1, "戊午"}, {2000, 1, 7, "甲子"}, {2020, 1, 25, "丁卯"}, {2000, 3, 1, "戊午"}};
    for (const auto& d : days)
        EXPECT_STREQ(Lunar::getChinaDayName(d.y, d.m, d.d), d.name) << d.y << d.m << d.d;
    EXPECT_STREQ(Lunar::getChinaDayName(2020, 13, 1), "");
    EXPECT_STREQ(Lunar::getChinaDayName(2020, 2, 30), "");
}
