#!/usr/bin/env bash
# velmaro-cli table loaded into a real PostgreSQL server with the README's
# SQL, and read back: every row and field as written, NULLs where a field is
# empty, the holiday and business-day columns as the other commands give them.
#
# table_postgres_test.sh VELMARO_CLI README
#
# The server (Debian's postgresql, the newest /usr/lib/postgresql/*/bin) is
# started by the test in a directory of its own below the current directory
# (ctest's build directory), listening only on a Unix socket there, and is
# stopped and removed at the end, whatever happens. initdb refuses to run as
# root: as root the server runs as the system user nobody (setpriv).
set -euo pipefail
cli=$(realpath "$1") readme=$(realpath "$2")
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bindir/initdb" ] || { echo "FAIL: no PostgreSQL server (the Debian package postgresql)" >&2; exit 1; }

work=$(mktemp -d "$PWD/postgres.XXXXXX")
as_server() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  as_server() { setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; }
  chown nobody:nogroup "$work"
  # Where nobody cannot reach the build directory (a clone in /root), the
  # server's directory goes to the temporary directory instead, and is
  # removed all the same.
  if ! as_server test -w "$work"; then
    rm -rf "$work"
    work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-postgres.XXXXXX")
    chown nobody:nogroup "$work"
  fi
fi
cd "$work"  # a directory the server's user can enter
stop() {
  [ -f "$work/data/postmaster.pid" ] && as_server "$bindir/pg_ctl" -D "$work/data" -m immediate -w stop >/dev/null 2>&1
  cd / && rm -rf "$work"
}
trap stop EXIT

as_server "$bindir/initdb" -D "$work/data" -U velmaro -A trust -E UTF8 --no-locale --no-sync >/dev/null
as_server "$bindir/pg_ctl" -D "$work/data" -l "$work/server.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories='$work' -c fsync=off" start >/dev/null ||
  { cat "$work/server.log" >&2; exit 1; }
sql() { "$bindir/psql" -h "$work" -U velmaro -d postgres -X -q -v ON_ERROR_STOP=1 "$@"; }

# The README's SQL, the program's name made the one under test.
awk '/^### A day table for databases/ { section = 1 } section && /^```sql/ { copy = 1; next }
     copy && /^```/ { exit } copy { print }' "$readme" | sed "s|'velmaro-cli |'$cli |" >"$work/load.sql"
grep -q 'CREATE TABLE days' "$work/load.sql" || { echo "FAIL: no CREATE TABLE days in the README" >&2; exit 1; }
(cd "$work" && sql -f load.sql)

failures=0
expect() {
  local got
  got=$(sql -A -t -c "$2")
  [ "$got" = "$3" ] || { echo "FAIL: $1: '$got', expected '$3'" >&2; failures=$((failures + 1)); }
}
expect "rows" "SELECT count(*) FROM days" 73414
expect "Seollal 2024" "SELECT lunar_year, lunar_month, lunar_day, lunar_leap, holidays FROM days WHERE date = '2024-02-10'" \
  "2024|1|1|f|설날"
expect "a leap month" "SELECT lunar_month, lunar_day, lunar_leap, lunar_month_days FROM days WHERE date = '2023-03-22'" \
  "2|1|t|29"
expect "two holidays on a day, with the comma" "SELECT holidays FROM days WHERE date = '2025-05-05'" \
  "$("$cli" holidays 2025 | awk '$1 == "2025-05-05" { $1 = $2 = ""; sub(/^ +/, ""); print }')"
expect "a term and its minute" "SELECT terms, year_ganzhi, month_ganzhi, day_ganzhi FROM days WHERE date = '2024-02-04'" \
  "입춘 17:27|甲辰|丙寅|戊戌"
expect "no term is NULL" "SELECT terms IS NULL FROM days WHERE date = '2024-02-05'" t
expect "Sundays" "SELECT count(*) FROM days WHERE weekday <> extract(dow FROM date)" 0
for calendar in gov private krx; do
  expect "business days of 2025, $calendar" \
    "SELECT count(*) FROM days WHERE workday_$calendar AND date BETWEEN '2025-01-01' AND '2025-12-31'" \
    "$("$cli" workdays 2025-01-01 2025-12-31 --calendar $calendar)"
done
expect "the exchange's year-end day" "SELECT workday_gov, workday_krx FROM days WHERE date = '2023-12-29'" "t|f"
# The holiday columns are NULL exactly where the holidays are not known.
known=$(for year in 1900 2100; do "$cli" holidays $year >/dev/null 2>&1 && echo t || echo f; done | tr '\n' ' ')
expect "holiday columns known" \
  "SELECT bool_and(day_off IS NOT NULL) FILTER (WHERE date = '1900-06-01'), bool_and(day_off IS NOT NULL) FILTER (WHERE date = '2100-06-01') FROM days" \
  "$(tr ' ' '|' <<<"${known% }")"
expect "NULL together" "SELECT count(*) FROM days WHERE (day_off IS NULL) <> (workday_krx IS NULL)" 0

# Every field back as it was written, read with Python's csv module.
"$cli" table --from 1900-01-01 --to 2100-12-31 >"$work/written.csv"
sql -c "\\copy (SELECT * FROM days ORDER BY date) TO '$work/read.csv' WITH (FORMAT csv, HEADER true)"
/usr/bin/python3 - "$work/written.csv" "$work/read.csv" <<'PY' || failures=$((failures + 1))
import csv, sys
booleans = {"true": "t", "false": "f"}
with open(sys.argv[1], newline="", encoding="utf-8") as written, open(sys.argv[2], newline="", encoding="utf-8") as read:
    a = [[booleans.get(f, f) for f in row] for row in csv.reader(written)]
    b = list(csv.reader(read))
if a != b:
    bad = next(i for i, (x, y) in enumerate(zip(a + [None], b + [None])) if x != y)
    sys.exit(f"FAIL: row {bad} differs: {a[bad] if bad < len(a) else None} / {b[bad] if bad < len(b) else None}")
PY

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the day table loads into PostgreSQL and reads back as written"
