// Numbers and times as display texts: counts in 万 and 亿, countdowns, how long ago, local date-time
// stamps, and the small Gregorian day-of-year helpers. Stateless; results are autoreleased texts
// valid until the end of the frame. Main thread only (the unit words come from the text tables).
#pragma once

namespace Korvane {

class KvDataHelper {
public:
    // "%d亿" from 100,000,000, "%d万" from 1,000,000, in full below (truncating).
    static const char* formatNumber(int n);
    // The same thresholds with "B" and "A".
    static const char* formatMoneyNumber(int n);
    // "hh:mm:ss"; the hours stay whole, however many. Negative seconds show as 00:00:00.
    static const char* secToString(int seconds);
    // The non-zero parts, each with its unit word ("Hour", "Minute", "Second"); "0" for none.
    static const char* secToChinaString(int seconds);
    // Local "YYYY-MM-DD hh:mm:ss".
    static const char* secToTimeString(int unixTime);
    // How long ago, against the engine's wall clock and the local time zone; a time after now
    // shows as its date.
    static const char* secToFriendTimeString(int unixTime);
};

bool isLeapYear(int year);
// Month (1-12) and day of the month of a 1-based day of the year, added to month and day as the
// callers pass them zeroed; a day outside the year leaves both untouched.
void GetDay(int dayOfYear, int& month, int& day, bool leap);
// "YYYY-MM-DD" of a count of days from 1900-01-01 (day 0); negative counts give an empty text.
const char* day2date(int days);
// 1-based day of the year of a Gregorian date; 0 for a month or day outside the calendar.
int dayOfYear(int year, int month, int day);

} // namespace Korvane
