#!/usr/bin/env python3
"""Builds the files the maker's web server hands to Lumtar.

server/qvd/set.rar  the site settings file: version, rotating links, the
                    official lists of days off and of working weekend days,
                    and the lending rates the current-law edition extends
                    its compiled-in tables with
server/chk.rar      the check file: online features on, and the same version

Both are INI text in GBK with Windows line ends (the ".rar" ending is
historical; nothing is packed). The day lists come from
data/holidays-cn.csv (date,is_off_day,name): is_off_day 1 is a day
off, listed under [holiday]; 0 is a weekend day worked, under [notholiday].
The rates come from data/benchmark-rates.csv and data/lpr.csv, the whole
history under [benchmark] and [lpr] as "yyyyMMdd,rate,..." with the day the
LPR was last confirmed; the program skips the rows it already carries.

Raise --version whenever the lists or links change: a program whose local
copy has another version downloads the new file at its next check.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import table_data  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUT = ROOT / "server"

# Rotating links of the bottom strip: host and path without the scheme,
# caption, hint. The program prefixes "http://".
LINKS = [
    ("www.orvane.cn", "Orvane法律软件", "Orvane原创法律软件网站"),
    ("www.orvane.cn/qvd/", "诉讼费计算器下载", "下载诉讼费用计算器的最新版本"),
    ("www.orvane.cn/holiday/", "节假日安排", "历年法定节假日与调休上班日"),
]


def read_days(csv_path):
    days = table_data.holiday_days(csv_path)
    return (sorted(d for d, off in days.items() if off),
            sorted(d for d, off in days.items() if not off))


def day_section(name, days):
    lines = [f"[{name}]", f"num={len(days)}"]
    lines += [f"{i}={d.strftime('%Y%m%d')}" for i, d in enumerate(days, start=1)]
    return lines


def rate_section(name, rows, confirmed):
    lines = [f"[{name}]", f"num={len(rows)}"]
    lines += [f"{i}={day.strftime('%Y%m%d')},{','.join(rates)}"
              for i, (day, rates) in enumerate(rows, start=1)]
    lines.append(f"confirmed={confirmed.strftime('%Y%m%d')}")
    return lines


def site_settings(version, off_days, work_days, benchmark, lpr):
    lines = ["[ad]", f"num={version}", f"total={len(LINKS)}"]
    for i, (http, name, about) in enumerate(LINKS, start=1):
        lines += [f"[{i}]", f"http={http}", f"name={name}", f"about={about}"]
    lines += day_section("holiday", off_days)
    lines += day_section("notholiday", work_days)
    lines += rate_section("benchmark", benchmark, table_data.LPR_CONFIRMED)
    lines += rate_section("lpr", lpr, table_data.LPR_CONFIRMED)
    return lines


def check_file(version):
    return ["[a1]", "chk=1", "[ad]", f"num={version}"]


def write_gbk(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("gbk"))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", type=int, default=1, help="site settings version (default 1)")
    parser.add_argument("--csv", type=pathlib.Path, default=table_data.HOLIDAYS_CSV)
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args(argv)

    off_days, work_days = read_days(args.csv)
    benchmark, lpr = table_data.benchmark_rows(), table_data.lpr_rows()
    write_gbk(args.out / "qvd" / "set.rar",
              site_settings(args.version, off_days, work_days, benchmark, lpr))
    write_gbk(args.out / "chk.rar", check_file(args.version))
    print(f"version {args.version}: {len(off_days)} days off, {len(work_days)} working weekend days,"
          f" {len(benchmark)} benchmark and {len(lpr)} LPR rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
