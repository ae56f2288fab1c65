#pragma once
// The rate tables built into the programs. The build generates their
// definitions from data/benchmark-rates.csv and data/lpr.csv
// (scripts/make-rate-tables.py), so the figures are never typed twice.

#include <span>

#include "core/dates/civil_date.h"
#include "core/rates/benchmark_rates.h"
#include "core/rates/lpr_rates.h"

namespace lumtar {

// Every adjustment of the bank's benchmark rates, from 1991-04-21 to the last
// one of 2015-10-24. A release carries its first rows only.
std::span<const RateRow> CompiledBenchmarkRows();

// Every change of the loan prime rate since its first quote of 2019-08-20.
std::span<const LprRow> CompiledLprRows();

// The last quote checked: the LPR rows hold at least up to this day.
CivilDate CompiledRatesConfirmedOn();

}  // namespace lumtar
