#pragma once
// The holiday arrangements built into the current-law edition. The build
// generates their definition from data/holidays-cn.csv
// (scripts/make-holiday-table.py), so the dates are never typed twice.

#include <span>

#include "core/dates/civil_date.h"
#include "core/dates/holiday_calendar.h"

namespace lumtar {

struct CompiledHoliday {
    CivilDate date;
    ListedDay kind;
};

// Every day off and every working weekend day of the State Council's
// arrangements from 2007 to 2026, in date order.
std::span<const CompiledHoliday> CompiledHolidays();

}  // namespace lumtar
