/*
 * Keeps the listed days as one date-sorted table with each date once, built from settings-file
 * texts, from the compiled arrangements, or by laying one table over another. Every lookup is a
 * binary search through firstOnOrAfter, and the year counts walk the same order year by year. A
 * listed entry decides its day; only unlisted Saturdays and Sundays fall back to being days off.
 */
#include "core/dates/holiday_calendar.h"

#include <algorithm>

#include "core/dates/compiled_holidays.h"

namespace lumtar {
namespace {

using Entry = std::pair<CivilDate, ListedDay>;

bool EarlierDate(const Entry& a, const Entry& b) {
    return a.first < b.first;
}

// One list of the settings file as dated entries, each date once (its first
// listing). The maker writes the lists in date order, so sorting is seldom needed.
std::vector<Entry> Entries(const std::vector<std::string>& texts, ListedDay kind) {
    std::vector<Entry> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts)
        if (const auto date = ParseYyyymmdd(text)) entries.emplace_back(*date, kind);
    // stable_sort keeps listings of one date in file order, so the unique below keeps each date's
    // first listing.
    if (!std::is_sorted(entries.begin(), entries.end(), EarlierDate))
        std::stable_sort(entries.begin(), entries.end(), EarlierDate);
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                  entries.end());
    return entries;
}

// Two date-ordered tables as one; for a date both list, the upper one's entry.
std::vector<Entry> Overlay(const std::vector<Entry>& lower, const std::vector<Entry>& upper) {
    std::vector<Entry> merged;
    merged.reserve(lower.size() + upper.size());
    auto below = lower.begin();
    auto above = upper.begin();
    // A two-way merge of sorted tables: on equal dates the lower entry is skipped and the upper
    // one taken, so the result holds each date once when both inputs do.
    while (below != lower.end() || above != upper.end()) {
        if (above == upper.end() || (below != lower.end() && below->first < above->first)) {
            merged.push_back(*below++);
        } else {
            if (below != lower.end() && below->first == above->first) ++below;
            merged.push_back(*above++);
        }
    }
    return merged;
}

}  // namespace

HolidayCalendar::HolidayCalendar(const HolidayLists& lists)
    // A working day listed as a day off as well stays a working day.
    : days_(Overlay(Entries(lists.daysOff, ListedDay::DayOff),
                    Entries(lists.workingDays, ListedDay::WorkingDay))) {}

const HolidayCalendar& HolidayCalendar::BuiltIn() {
    // Built on the first call and shared by every later one.
    static const HolidayCalendar calendar = [] {
        HolidayCalendar built;
        for (const CompiledHoliday& day : CompiledHolidays())
            built.days_.emplace_back(day.date, day.kind);
        std::stable_sort(built.days_.begin(), built.days_.end(), EarlierDate);
        return built;
    }();
    return calendar;
}

HolidayCalendar HolidayCalendar::OverlaidWith(const HolidayCalendar& other) const {
    HolidayCalendar merged;
    merged.days_ = Overlay(days_, other.days_);
    return merged;
}

std::vector<HolidayCalendar::Entry>::const_iterator HolidayCalendar::firstOnOrAfter(
    const CivilDate& date) const {
    // EarlierDate compares dates only, so the kind in the probe entry plays no part.
    return std::lower_bound(days_.begin(), days_.end(), Entry{date, ListedDay::DayOff},
                            EarlierDate);
}

std::optional<ListedDay> HolidayCalendar::listed(const CivilDate& date) const {
    const auto it = firstOnOrAfter(date);
    if (it == days_.end() || it->first != date) return std::nullopt;
    return it->second;
}

bool HolidayCalendar::isDayOff(const CivilDate& date) const {
    if (const auto kind = listed(date)) return *kind == ListedDay::DayOff;
    return IsWeekend(date);
}

bool HolidayCalendar::covers(int year) const {
    int daysOff = 0;
    // Starts at 1 January and stops at the first entry of a later year, which the date order makes
    // the end of this year's entries.
    for (auto it = firstOnOrAfter({year, 1, 1}); it != days_.end() && it->first.year == year; ++it)
        if (it->second == ListedDay::DayOff) ++daysOff;
    return daysOff >= kDaysOffOfACoveredYear;
}

std::vector<std::pair<int, int>> HolidayCalendar::coveredYears() const {
    std::vector<std::pair<int, int>> runs;
    auto it = days_.begin();
    while (it != days_.end()) {
        const int year = it->first.year;
        int daysOff = 0;
        for (; it != days_.end() && it->first.year == year; ++it)
            if (it->second == ListedDay::DayOff) ++daysOff;
        // The inner loop has already moved past the year, so skipping it cannot loop. Covered
        // years 2010, 2011 and 2013 give runs (2010, 2011) and (2013, 2013).
        if (daysOff < kDaysOffOfACoveredYear) continue;
        if (!runs.empty() && runs.back().second == year - 1)
            runs.back().second = year;
        else
            runs.emplace_back(year, year);
    }
    return runs;
}

}  // namespace lumtar
