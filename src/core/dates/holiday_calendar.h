#pragma once
// The days the holiday arrangements list: public holidays with the rest days
// moved next to them, and the weekend days made working days in exchange.
// The current-law edition carries every arrangement from 2007 on and lays the
// site settings file over it; the replicas know only the site file's lists.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates/civil_date.h"

namespace lumtar {

// Days off (public holidays and rest days moved by a swap) and weekend days
// made working days, each as the eight digits "yyyyMMdd" the settings file holds.
struct HolidayLists {
    std::vector<std::string> daysOff;
    std::vector<std::string> workingDays;
};

enum class ListedDay { DayOff, WorkingDay };

// A year counts as covered when this many days off are listed in it: every
// real arrangement has well over twenty, while the last days of December that
// the next year's New Year arrangement swaps do not make a year covered.
inline constexpr int kDaysOffOfACoveredYear = 10;

class HolidayCalendar {
public:
    // Knows no arrangement: only weekends are days off.
    HolidayCalendar() = default;

    // The lists of a settings file, which are all the replicas know of the
    // arrangements (so they convert implicitly). An entry matches only when it
    // is exactly a day's eight digits, so any other entry is dropped; a date in
    // both lists is a working day.
    HolidayCalendar(const HolidayLists& lists);

    // The arrangements built into the program, 2007 to 2026.
    static const HolidayCalendar& BuiltIn();

    // This calendar with another laid over it date by date: the other's entry
    // wins for every date it lists.
    HolidayCalendar OverlaidWith(const HolidayCalendar& other) const;

    std::optional<ListedDay> listed(const CivilDate& date) const;
    // A listed day off, or a Saturday or Sunday not listed as a working day.
    bool isDayOff(const CivilDate& date) const;
    // At least kDaysOffOfACoveredYear days off listed in the year.
    bool covers(int year) const;
    // The covered years as runs of consecutive years, earliest first.
    std::vector<std::pair<int, int>> coveredYears() const;

private:
    using Entry = std::pair<CivilDate, ListedDay>;
    // Sorted by date, each date once: built afresh at every count, so a flat
    // table, cheaper to build than a tree.
    std::vector<Entry> days_;
    std::vector<Entry>::const_iterator firstOnOrAfter(const CivilDate& date) const;
};

}  // namespace lumtar
