#!/usr/bin/python3
"""velmaro-cli ics read by other programs: Debian's python3-icalendar parses
every event, whose dates are velmaro-cli's own solar answers (with the
substitutes its help describes), and khal imports the file and lists the
events on those dates. The raw text keeps RFC 5545's line rules.

ics_import_test.py VELMARO_CLI
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

cli = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def run(args, env=None):
    environment = dict(os.environ, **(env or {}))
    environment.pop("VELMARO_MODEL", None)
    result = subprocess.run([cli] + args, capture_output=True, env=environment, check=False)
    if result.returncode != 0:
        raise SystemExit(f"velmaro-cli {' '.join(args)} failed: {result.stderr.decode()}")
    return result.stdout


def solar(date, leap, model):
    """velmaro-cli solar's dates of a lunisolar date, or none where it does not exist."""
    args = ["solar", date, f"--{model}"] + (["--leap"] if leap else [])
    environment = dict(os.environ)
    environment.pop("VELMARO_MODEL", None)
    result = subprocess.run([cli] + args, capture_output=True, env=environment, check=False)
    if result.returncode == 2 and (b"does not exist" in result.stderr or b"has no leap month" in result.stderr):
        return []
    if result.returncode != 0:
        raise SystemExit(f"velmaro-cli {' '.join(args)} failed: {result.stderr.decode()}")
    # The dates, one a line, then the line that names the model.
    return [datetime.date.fromisoformat(line) for line in result.stdout.decode().splitlines()
            if not line.startswith("계산 모델")]


def expected_date(year, month, day, leap, model):
    """The date of a year's event: the day itself, else day 29, in the leap
    month where the year has it, else in the ordinary month."""
    for leap_month in ([True, False] if leap else [False]):
        for d in ([day, 29] if day == 30 else [day]):
            found = solar(f"{year}-{month}-{d}", leap_month, model)
            if found:
                return found[0]
    raise SystemExit(f"no date for lunar {year}-{month}-{day}")


# The pairs: an ordinary date, a day 30 that many years lack, a leap month
# that one year of the range has, and a summary with the characters TEXT
# escapes and one long enough to be folded.
pairs = [
    ("3-15", "어머니 생신", 3, 15, False),
    ("11-30", "할아버지 제사; 큰집, 저녁 7시 \\ 준비", 11, 30, False),
    ("2-1L", "윤달 생일", 2, 1, True),
    ("8-15", "추석 " + "가나다라마바사아자차카타파하" * 4, 8, 15, False),
]
first_year, last_year = 2020, 2026
for model in ("classic", "precise"):
    args = ["ics", "--from", str(first_year), "--to", str(last_year), f"--{model}"]
    for text, summary, *_ in pairs:
        args += ["--lunar", text, "--summary", summary]
    first = run(args, {"SOURCE_DATE_EPOCH": "1700000000"})
    second = run(args)

    # RFC 5545 3.1: CRLF after every line, none longer than 75 octets, and
    # continuation lines that unfold to valid UTF-8.
    check(first.endswith(b"\r\n"), f"{model}: the text does not end in CRLF")
    physical = first.split(b"\r\n")[:-1]
    check(all(b"\n" not in line and b"\r" not in line for line in physical), f"{model}: a bare LF or CR")
    long_lines = [line for line in physical if len(line) > 75]
    check(not long_lines, f"{model}: lines over 75 octets: {long_lines[:2]}")
    check(any(line.startswith(b" ") for line in physical), f"{model}: no folded line at all")
    for line in physical:
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            check(False, f"{model}: a fold splits a UTF-8 character: {line!r}")

    calendar = icalendar.Calendar.from_ical(first)
    check(str(calendar["VERSION"]) == "2.0", f"{model}: VERSION")
    check("PRODID" in calendar, f"{model}: no PRODID")
    events = calendar.walk("VEVENT")
    check(len(events) == len(pairs) * (last_year - first_year + 1), f"{model}: {len(events)} events")
    uids = [str(event["UID"]) for event in events]
    check(len(set(uids)) == len(uids), f"{model}: UIDs repeat")
    again = [str(event["UID"]) for event in icalendar.Calendar.from_ical(second).walk("VEVENT")]
    check(uids == again, f"{model}: UIDs differ between two runs")

    by_summary = {}
    for event in events:
        start, end = event["DTSTART"].dt, event["DTEND"].dt
        check(type(start) is datetime.date and end - start == datetime.timedelta(days=1),
              f"{model}: {event['SUMMARY']} is not one all-day event: {start} to {end}")
        check(event["DTSTAMP"].dt.tzinfo is not None, f"{model}: DTSTAMP is not UTC")
        by_summary.setdefault(str(event["SUMMARY"]), []).append(event)
    for text, summary, month, day, leap in pairs:
        found = sorted(event["DTSTART"].dt for event in by_summary.get(summary, []))
        wanted = [expected_date(year, month, day, leap, model) for year in range(first_year, last_year + 1)]
        check(found == wanted, f"{model}: {text} {summary[:10]}: {found} instead of {wanted}")
        for event in by_summary.get(summary, []):
            description = str(event["DESCRIPTION"])
            check(description.startswith("음력 ") and f"계산 모델: {model}" in description,
                  f"{model}: description {description!r}")

    if model == "precise":
        holidays = icalendar.Calendar.from_ical(run(["ics", "--holidays", "--from", "2025", "--to", "2025"]))
        names = {event["DTSTART"].dt: str(event["SUMMARY"]) for event in holidays.walk("VEVENT")}
        check(names.get(datetime.date(2025, 1, 29)) == "설날", f"holidays: {names.get(datetime.date(2025, 1, 29))}")
        check(names.get(datetime.date(2025, 5, 5)) == "어린이날, 부처님 오신 날", "holidays: 2025-05-05")
        check(len(names) == 19, f"holidays: {len(names)} days in 2025")

    # khal imports the calendar into a calendar directory of its own and
    # lists each event on its date.
    with tempfile.TemporaryDirectory() as home:
        config = os.path.join(home, "config")
        with open(config, "w", encoding="utf-8") as out:
            out.write(f"""[calendars]
[[velmaro]]
path = {home}/calendar
[locale]
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
timeformat = %H:%M
default_timezone = Asia/Seoul
local_timezone = Asia/Seoul
[default]
default_calendar = velmaro
""")
        os.makedirs(os.path.join(home, "calendar"))
        ics = os.path.join(home, "velmaro.ics")
        with open(ics, "wb") as out:
            out.write(first)
        khal_env = dict(os.environ, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=home, HOME=home,
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        khal = ["khal", "-c", config]
        imported = subprocess.run(khal + ["import", "--batch", "-a", "velmaro", ics], capture_output=True,
                                  env=khal_env, check=False)
        check(imported.returncode == 0, f"{model}: khal import: {imported.stderr.decode()}")
        # A second import of the same file updates the events: no doubles.
        subprocess.run(khal + ["import", "--batch", "-a", "velmaro", ics], capture_output=True, env=khal_env,
                       check=False)
        listed = subprocess.run(khal + ["list", "--format", "{start-date}|{title}", "--day-format", "",
                                        f"{first_year}-01-01", "3000d"],
                                capture_output=True, env=khal_env, check=False)
        check(listed.returncode == 0, f"{model}: khal list: {listed.stderr.decode()}")
        shown = sorted(line for line in listed.stdout.decode().splitlines() if line)
        expected = sorted(f"{event['DTSTART'].dt.isoformat()}|{event['SUMMARY']}" for event in events)
        check(shown == expected, f"{model}: khal lists {shown[:3]}... instead of {expected[:3]}...")

print(f"ics import: {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
