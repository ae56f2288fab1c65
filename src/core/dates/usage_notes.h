#pragma once
// The notes on common periods beside the date page's month view: which day
// count gives the usual hearing date after service by public notice, the last
// day to appeal and the first day a judgment is in force.

#include <string_view>

#include "core/dates/deadline.h"

namespace lumtar {

// The replicas' notes, as the law stood in 2012 (a public notice of 60 days and
// a fixed evidence period of 30); the current-law edition's notes follow the
// law in force today (30 days, and an evidence period of at least 15 days in
// the ordinary first-instance procedure). One line per line of the box.
std::string_view UsageNotes(DeadlineRule rule);

}  // namespace lumtar
