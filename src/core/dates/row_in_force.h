#pragma once
// Tables whose rows take effect on a day and hold until the next row does,
// such as rate adjustments and rate quotes: which row is in force on a day.

#include <algorithm>
#include <span>

#include "core/dates/civil_date.h"

namespace lumtar {

// The 1-based number of the row in force on `day` among rows in strictly
// increasing order of their first day (the member `from`): the last row that
// starts on or before the day, so a row's own first day already has it; 0
// before the first row.
template <class Row>
int RowInForce(std::span<const Row> rows, const CivilDate& day, CivilDate Row::*from) {
    const auto after =
        std::upper_bound(rows.begin(), rows.end(), day,
                         [from](const CivilDate& d, const Row& row) { return d < row.*from; });
    return static_cast<int>(after - rows.begin());
}

}  // namespace lumtar
