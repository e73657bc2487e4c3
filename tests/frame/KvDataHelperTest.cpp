// Numbers and times as texts: the unit thresholds, countdowns past 255 hours, unit words, local
// stamps and "how long ago" against a test clock in a chosen time zone, and the day-of-year
// helpers with dates outside the calendar.
#include "frame/KvDataHelper.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace Korvane;

namespace {

// Formats counts, durations and times and compares them with tables of expected texts, then does
// the same for calendar arithmetic. The environment's time zone and the test clock outlive a
// single test, so the fixture saves the zone first and afterwards removes the clock and puts the
// zone back. Tests on local time depend on order: the zone is set first, then wall times are
// turned into epoch seconds, then the clock is installed with one of them.
class KvDataHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        KvTest::useSampleAssets("/tmp");
        const char* tz = std::getenv("TZ");
        // Copied, because a later setenv may invalidate the pointer that getenv returned.
        m_savedTz = tz ? tz : "";
        // An unset TZ and an empty one both leave an empty string in m_savedTz; this flag tells
        // them apart, so that tear-down unsets the variable instead of setting it to nothing.
        m_hadTz = tz != nullptr;
    }
    void TearDown() override {
        eng::Clock::uninstallTestClock();
        if (m_hadTz)
            setenv("TZ", m_savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        eng::AutoreleasePool::instance().drain();
    }
    // Local wall time in the zone set, as seconds since the epoch.
    static long long at(int y, int mo, int d, int h, int mi, int s) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0: March 2026 is stored as 126 and 2.
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        // With -1 mktime works out daylight saving itself; the 0 left by the initialiser would
        // claim standard time and shift summer times in zones that have it.
        t.tm_isdst = -1;
        return static_cast<long long>(mktime(&t));
    }
    static void zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

    std::string m_savedTz;
    bool m_hadTz = false;
};

} // namespace

TEST_F(KvDataHelperTest, CountsSwitchToUnitsAtTheirThresholds) {
    // The first unit starts at 1,000,000 although it stands for 10,000, so 1,000,000 gives 100
    // units. Fractions are cut, not rounded: 99,999,999 stays at 9999 units, and 123,456,789 gives
    // 1 of the next.
    const struct {
        int n;
        const char* number;
        const char* money;
    } cases[] = {{0, "0", "0"},
                 {999999, "999999", "999999"},
                 {1000000, "100万", "100A"},
                 {99999999, "9999万", "9999A"},
                 {100000000, "1亿", "1B"},
                 {123456789, "1亿", "1B"},
                 {-5, "-5", "-5"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(KvDataHelper::formatNumber(c.n), c.number) << c.n;
        EXPECT_STREQ(KvDataHelper::formatMoneyNumber(c.n), c.money) << c.n;
    }
}

TEST_F(KvDataHelperTest, CountdownsKeepWholeHours) {
    EXPECT_STREQ(KvDataHelper::secToString(0), "00:00:00");
    EXPECT_STREQ(KvDataHelper::secToString(3661), "01:01:01");
    // 921,599 seconds, the last value before the hours reach 256.
    EXPECT_STREQ(KvDataHelper::secToString(255 * 3600 + 59 * 60 + 59), "255:59:59");
    // Taken modulo 256 these showed as 00 and 44 hours.
    EXPECT_STREQ(KvDataHelper::secToString(256 * 3600), "256:00:00");
    EXPECT_STREQ(KvDataHelper::secToString(300 * 3600), "300:00:00");
    EXPECT_STREQ(KvDataHelper::secToString(-10), "00:00:00");
}

TEST_F(KvDataHelperTest, DurationsNameOnlyTheirNonZeroParts) {
    EXPECT_STREQ(KvDataHelper::secToChinaString(0), "0");
    EXPECT_STREQ(KvDataHelper::secToChinaString(-3), "0");
    EXPECT_STREQ(KvDataHelper::secToChinaString(3605), "1小时5秒");
    EXPECT_STREQ(KvDataHelper::secToChinaString(7200 + 60 * 7), "2小时7分");
    EXPECT_STREQ(KvDataHelper::secToChinaString(59), "59秒");
}

TEST_F(KvDataHelperTest, TimeStampsAreLocal) {
    zone("UTC");
    EXPECT_STREQ(KvDataHelper::secToTimeString(1772445600), "2026-03-02 10:00:00");
    zone("Asia/Shanghai");
    EXPECT_STREQ(KvDataHelper::secToTimeString(1772445600), "2026-03-02 18:00:00");
}

TEST_F(KvDataHelperTest, FriendTimesCountFromLocalMidnight) {
    zone("Asia/Shanghai");
    const long long now = at(2026, 3, 10, 9, 30, 0);
    eng::Clock::installTestClock(0, now);
    // Within the same day the elapsed time decides, cut to whole units: midnight is nine and a
    // half hours back and reads as 9 hours. Earlier days are counted by the calendar, so 23:59 the
    // evening before is "yesterday" after only 9 hours 31 minutes. March 3 is seven days back and
    // still relative; March 2 is eight and shows its date, with the year added only when it
    // differs from the clock's.
    const struct {
        long long then;
        const char* text;
    } cases[] = {
        {now - 59, "刚刚"},
        {now - 60, "1分钟前"},
        {now - 3599, "59分钟前"},
        {now - 3600, "1小时前"},
        {at(2026, 3, 10, 0, 0, 0), "9小时前"},
        {at(2026, 3, 9, 23, 59, 0), "昨天"}, // under a day, but before midnight
        {at(2026, 3, 9, 8, 0, 0), "昨天"},   // a day and more, still yesterday
        {at(2026, 3, 8, 8, 0, 0), "前天"},
        {at(2026, 3, 7, 12, 0, 0), "3天前"},
        {at(2026, 3, 3, 12, 0, 0), "7天前"},
        {at(2026, 3, 2, 12, 0, 0), "3月2日"},
        {at(2025, 12, 28, 12, 0, 0), "2025年12月28日"}, // ten days old, another year
        {now + 86400 * 3, "3月13日"},                   // the future shows as its date
        {at(2027, 1, 5, 0, 0, 0), "2027年1月5日"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(KvDataHelper::secToFriendTimeString(static_cast<int>(c.then)), c.text) << c.then;
}

TEST_F(KvDataHelperTest, DayOfYearHelpersStayInsideTheCalendar) {
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));

    const struct {
        int dayOfYear;
        bool leap;
        int month;
        int day;
    } cases[] = {{1, false, 1, 1}, {59, false, 2, 28},   {60, false, 3, 1},  {60, true, 2, 29},
                 {61, true, 3, 1}, {365, false, 12, 31}, {366, true, 12, 31}};
    for (const auto& c : cases) {
        int month = 0, day = 0;
        GetDay(c.dayOfYear, month, day, c.leap);
        EXPECT_EQ(month, c.month) << c.dayOfYear;
        EXPECT_EQ(day, c.day) << c.dayOfYear;
    }
    // Day 366 is out of range only because the year is not a leap year. Both outputs start at 0,
    // so the checks accept a helper that writes zeros as well as one that leaves them alone.
    for (int bad : {0, -1, 366}) {
        int month = 0, day = 0;
        GetDay(bad, month, day, false);
        EXPECT_EQ(month, 0);
        EXPECT_EQ(day, 0);
    }

    // 31 + 29 + 1 = 61 in a leap year and 31 + 28 + 1 = 60 otherwise. Since January 1 is day 1, 0
    // is free to mean an invalid date.
    EXPECT_EQ(dayOfYear(2020, 3, 1), 61);
    EXPECT_EQ(dayOfYear(2019, 3, 1), 60);
    EXPECT_EQ(dayOfYear(2019, 2, 29), 0);
    EXPECT_EQ(dayOfYear(2019, 0, 1), 0);
    EXPECT_EQ(dayOfYear(2019, 13, 1), 0);
    EXPECT_EQ(dayOfYear(2019, 1, 40), 0);

    // Days count from 0 here, unlike the day of the year. 1900 to 1999 hold 100 * 365 + 24 leap
    // days = 36,524 days, which makes that number the first day of 2000.
    EXPECT_STREQ(day2date(0), "1900-01-01");
    EXPECT_STREQ(day2date(59), "1900-03-01"); // 1900 is no leap year
    EXPECT_STREQ(day2date(36523), "1999-12-31");
    EXPECT_STREQ(day2date(36524), "2000-01-01");
    EXPECT_STREQ(day2date(-1), "");
}
