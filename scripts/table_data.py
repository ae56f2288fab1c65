"""The tables of data/: the bank's benchmark rates, the LPR quotes and the
holiday arrangements, read and checked in one place.

Shared by the build's generators (make-rate-tables.py, make-holiday-table.py:
the tables compiled into the programs) and by make-site-settings.py (the
maker's site file), so every reader takes the files the same way and all
name the same confirmed date.
"""

import csv
import datetime
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
BENCHMARK_CSV = ROOT / "data" / "benchmark-rates.csv"
LPR_CSV = ROOT / "data" / "lpr.csv"
HOLIDAYS_CSV = ROOT / "data" / "holidays-cn.csv"

# The last LPR quote checked against the published ones: the rates in
# data/lpr.csv hold at least up to this day. Raise it when a later quote has
# been checked, whether or not the rates changed.
LPR_CONFIRMED = datetime.date(2026, 6, 22)

BENCHMARK_COLUMNS = ("up_to_6_months", "6_months_to_1_year", "1_to_3_years",
                     "3_to_5_years", "over_5_years")
LPR_COLUMNS = ("one_year", "over_five_years")


def _read(path, date_column, rate_columns):
    """Rows (date, [rate text, ...]) in file order, checked: dates strictly
    increasing, every rate a decimal in (0, 100) with two decimals."""
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f)
        missing = {date_column, *rate_columns} - set(reader.fieldnames or ())
        if missing:
            raise ValueError(f"{path}: missing columns {sorted(missing)}")
        for line, row in enumerate(reader, start=2):
            day = datetime.date.fromisoformat(row[date_column].strip())
            rates = [row[c].strip() for c in rate_columns]
            for text in rates:
                whole, dot, cents = text.partition(".")
                if not (whole.isdigit() and dot and len(cents) == 2 and cents.isdigit()):
                    raise ValueError(f"{path}:{line}: rate {text!r} is not written as 0.00")
                if not 0 < float(text) < 100:
                    raise ValueError(f"{path}:{line}: rate {text} outside (0, 100)")
            if rows and day <= rows[-1][0]:
                raise ValueError(f"{path}:{line}: {day} does not follow {rows[-1][0]}")
            rows.append((day, rates))
    if not rows:
        raise ValueError(f"{path}: no rows")
    return rows


def benchmark_rows(path=BENCHMARK_CSV):
    return _read(path, "adjusted_on", BENCHMARK_COLUMNS)


def lpr_rows(path=LPR_CSV):
    rows = _read(path, "quoted_on", LPR_COLUMNS)
    if LPR_CONFIRMED < rows[-1][0]:
        raise ValueError(f"{path}: confirmed date {LPR_CONFIRMED} is before the last quote")
    return rows


def holiday_days(path=HOLIDAYS_CSV):
    """{date: True for a day off, False for a weekend day worked}, checked:
    is_off_day is 1 or 0, and no date is listed twice."""
    days = {}
    with open(path, encoding="utf-8", newline="") as f:
        for line, row in enumerate(csv.DictReader(f), start=2):
            day = datetime.date.fromisoformat(row["date"].strip())
            flag = row["is_off_day"].strip()
            if flag not in ("1", "0"):
                raise ValueError(f"{path}:{line}: bad is_off_day {flag!r} on {day}")
            if day in days:
                raise ValueError(f"{path}:{line}: {day} listed twice")
            days[day] = flag == "1"
    return days


def write_if_changed(path, text):
    """Writes a generated source only when its text changes, so a rebuild
    recompiles nothing needlessly."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")
