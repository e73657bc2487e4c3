// Writes the kept lunar year table (src/frame/LunarTable.cpp) from ICU's Chinese calendar in
// China's time zone: `kv_lunartable OUT.cpp`. Built only on request (-DKV_LUNAR_TOOL=ON), never by
// the library's build. Refuses to write a table whose rows differ from the published rows below,
// so a different ICU never slips a changed calendar into the game.
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2099;

// Rows of the widely published compact table that the game was written against.
const struct {
    int year;
    std::uint32_t row;
} kKnownRows[] = {{1901, 0x04AE53}, {1902, 0x0A5748}, {1903, 0x5526BD},
                  {2000, 0x0C9645}, {2020, 0x474AB9}, {2099, 0x2D92B5}};

struct LunarDay {
    int month = 0; // 0-based as ICU counts
    bool leap = false;
    int day = 0;
};

class Calendars {
public:
    bool open() {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Asia/Shanghai"));
        m_gregorian.reset(new icu::GregorianCalendar(*zone, status));
        m_chinese.reset(
            icu::Calendar::createInstance(zone->clone(), icu::Locale("zh_CN@calendar=chinese"), status));
        if (U_FAILURE(status) || !m_chinese) {
            std::fprintf(stderr, "ICU: %s\n", u_errorName(status));
            return false;
        }
        return true;
    }

    // Noon keeps clear of the few summer-time changes China had.
    bool lunarOf(int year, int month, int day, LunarDay& out) {
        UErrorCode status = U_ZERO_ERROR;
        m_gregorian->clear();
        m_gregorian->set(year, month - 1, day, 12, 0, 0);
        UDate when = m_gregorian->getTime(status);
        m_chinese->setTime(when, status);
        out.month = m_chinese->get(UCAL_MONTH, status);
        out.leap = m_chinese->get(UCAL_IS_LEAP_MONTH, status) != 0;
        out.day = m_chinese->get(UCAL_DATE, status);
        return U_SUCCESS(status);
    }

private:
    std::unique_ptr<icu::GregorianCalendar> m_gregorian;
    std::unique_ptr<icu::Calendar> m_chinese;
};

bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int monthLength(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

void nextDay(int& year, int& month, int& day) {
    if (++day <= monthLength(year, month)) return;
    day = 1;
    if (++month <= 12) return;
    month = 1;
    ++year;
}

// The row of the lunar year that begins in the Gregorian year `year`.
bool rowOf(Calendars& calendars, int year, std::uint32_t& row) {
    int y = year, m = 1, d = 1;
    LunarDay lunar;
    for (;;) {
        if (!calendars.lunarOf(y, m, d, lunar)) return false;
        if (lunar.month == 0 && !lunar.leap && lunar.day == 1) break;
        nextDay(y, m, d);
        if (m > 3) {
            std::fprintf(stderr, "no lunar new year found in %d\n", year);
            return false;
        }
    }
    row = static_cast<std::uint32_t>(d) | static_cast<std::uint32_t>(m) << 5;
    // Walk the year month by month: each month's last day before the next month's first.
    std::vector<int> lengths;
    int leapAfter = 0;
    int length = 0;
    LunarDay previous = lunar;
    for (;;) {
        nextDay(y, m, d);
        ++length;
        if (!calendars.lunarOf(y, m, d, lunar)) return false;
        if (lunar.day != 1) {
            previous = lunar;
            continue;
        }
        lengths.push_back(length);
        length = 0;
        if (lunar.leap) leapAfter = lunar.month + 1;
        if (lunar.month == 0 && !lunar.leap) break;
        previous = lunar;
    }
    if (lengths.size() > 13 || lengths.size() < 12) {
        std::fprintf(stderr, "lunar year %d has %zu months\n", year, lengths.size());
        return false;
    }
    for (std::size_t n = 1; n <= lengths.size(); ++n) {
        if (lengths[n - 1] == 30)
            row |= 1u << (20 - n);
        else if (lengths[n - 1] != 29) {
            std::fprintf(stderr, "lunar year %d month %zu has %d days\n", year, n, lengths[n - 1]);
            return false;
        }
    }
    row |= static_cast<std::uint32_t>(leapAfter) << 20;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    Calendars calendars;
    if (!calendars.open()) return 1;
    std::vector<std::uint32_t> rows;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        std::uint32_t row = 0;
        if (!rowOf(calendars, year, row)) return 1;
        rows.push_back(row);
    }
    bool agrees = true;
    for (const auto& known : kKnownRows) {
        std::uint32_t made = rows[known.year - kFirstYear];
        if (made == known.row) continue;
        std::fprintf(stderr, "%d: ICU gives 0x%06X, the published row is 0x%06X\n", known.year,
                     static_cast<unsigned>(made), static_cast<unsigned>(known.row));
        agrees = false;
    }
    if (!agrees) {
        std::fprintf(stderr, "refusing to write a table that differs from the published rows\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// The lunar year table, one row a year from 1901 to 2099, written by tools/lunartable.cpp\n"
           "// from ICU's Chinese calendar in China's time zone. Data; do not edit by hand.\n"
           "#include \"frame/Lunar.h\"\n\nnamespace Korvane {\n\n"
           "const std::uint32_t Lunar::kYearTable[Lunar::kYears] = {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i % 8 == 0) out << "   ";
        char cell[16];
        std::snprintf(cell, sizeof cell, " 0x%06X,", static_cast<unsigned>(rows[i]));
        out << cell;
        if (i % 8 == 7 || i + 1 == rows.size())
            out << " // " << kFirstYear + static_cast<int>(i / 8 * 8) << "\n";
    }
    out << "};\n\n} // namespace Korvane\n";
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
