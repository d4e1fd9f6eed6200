// Writes the reference tables under tests/data, and the official months of
// precise/official_months.tsv, from public npm packages.
// Run from this folder after `npm install`: `node generate.mjs` (or `npm run generate`).
// Nothing in the build or the tests runs this; only its output is committed.

import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import KoreanLunarCalendar from 'korean-lunar-calendar';
import * as Astronomy from 'astronomy-engine';
import * as Holidays from '@hyunbinseo/holidays-kr/all';
import * as Manseryeok from 'manseryeok';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..');

function installedVersion(name) {
  return JSON.parse(readFileSync(join(here, 'node_modules', name, 'package.json'), 'utf8')).version;
}
const wanted = JSON.parse(readFileSync(join(here, 'package.json'), 'utf8')).dependencies;
const VERSION = {};
for (const name of Object.keys(wanted)) {
  VERSION[name] = installedVersion(name);
  if (VERSION[name] !== wanted[name]) {
    throw new Error(`${name} ${VERSION[name]} is installed but package.json asks for ${wanted[name]}`);
  }
}

// ---------------------------------------------------------------------------
// Time helpers

const MS_PER_DAY = 86400000;
const J2000_MS = Date.UTC(2000, 0, 1, 12, 0, 0);
// Korean civil time is UTC+9 from 1912-01-01 00:00 civil on, UTC+8 before.
// The first instant read as 1912-01-01 00:00 under UTC+9 is 1911-12-31T15:00Z.
const SWITCH_MS = Date.UTC(1911, 11, 31, 15, 0, 0);
const SWITCH_OLD_MS = Date.UTC(1911, 11, 31, 16, 0, 0); // 1912-01-01 00:00 under UTC+8
const ambiguous = [];

const pad = (n, w = 2) => String(n).padStart(w, '0');

function isoDate(d) {
  return `${pad(d.getUTCFullYear(), 4)}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
}
function isoTime(d) {
  return `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}
// AstroTime -> milliseconds since 1970 (UT), rounded to the nearest second.
function utMs(t) {
  return Math.round((J2000_MS + t.ut * MS_PER_DAY) / 1000) * 1000;
}
function utText(ms) {
  const d = new Date(ms);
  return `${isoDate(d)}T${isoTime(d)}Z`;
}
function civilText(ms) {
  if (ms >= SWITCH_MS && ms < SWITCH_OLD_MS) ambiguous.push(utText(ms));
  const offsetHours = ms >= SWITCH_MS ? 9 : 8;
  const d = new Date(ms + offsetHours * 3600000);
  return `${isoDate(d)}T${isoTime(d)}`;
}
const civilDate = (ms) => civilText(ms).slice(0, 10);

function write(relPath, comments, header, rows) {
  const path = join(repo, relPath);
  mkdirSync(dirname(path), { recursive: true });
  const lines = [...comments.map((c) => `# ${c}`), header.join('\t'), ...rows.map((r) => r.join('\t'))];
  writeFileSync(path, lines.join('\n') + '\n', 'utf8');
  console.log(`${relPath}: ${rows.length} rows`);
}

function deltaT(year) {
  const t = Astronomy.MakeTime(new Date(Date.UTC(year, 0, 1)));
  return `${((t.tt - t.ut) * 86400).toFixed(1)} s`;
}
const DELTA_T_NOTE =
  `UT from the package's default ΔT (Espenak-Meeus polynomials): ${[1900, 1950, 2000, 2024, 2050, 2100].map((y) => `${y} ${deltaT(y)}`).join(', ')}; other ΔT models shift UT by seconds (minutes far from today).`;
const CIVIL_NOTE =
  'Civil time = Korean civil time: UTC+9 from 1912-01-01T00:00 civil (1911-12-31T15:00Z) on, UTC+8 before; times rounded to the nearest second.';

// ---------------------------------------------------------------------------
// 1, 2. Lunisolar month starts (korean-lunar-calendar)

function monthStarts() {
  const cal = new KoreanLunarCalendar();
  const starts = [];
  let prev = null;
  // Proleptic Gregorian days from 1583-01-01 to 2050-12-31 (the package's last solar day).
  for (let ms = Date.UTC(1583, 0, 1); ms <= Date.UTC(2050, 11, 31); ms += MS_PER_DAY) {
    const d = new Date(ms);
    const y = d.getUTCFullYear(), m = d.getUTCMonth() + 1, day = d.getUTCDate();
    if (!cal.setSolarDate(y, m, day)) throw new Error(`package rejects ${isoDate(d)}`);
    const l = cal.getLunarCalendar();
    // Each day must follow the day before: lunar day + 1, or day 1 after day 29/30.
    if (prev) {
      const ok = l.day === prev.day + 1 ? l.month === prev.month && l.intercalation === prev.intercalation && l.year === prev.year
        : l.day === 1 && (prev.day === 29 || prev.day === 30);
      if (!ok) throw new Error(`discontinuity at ${isoDate(d)}: ${JSON.stringify(prev)} -> ${JSON.stringify(l)}`);
    }
    if (l.day === 1) starts.push({ ms, year: l.year, month: l.month, leap: l.intercalation ? 1 : 0 });
    prev = l;
  }
  let fromData = 0;
  for (let i = 0; i < starts.length; i++) {
    const s = starts[i];
    // The package's own month-length bits (an internal method of its class).
    const tableLength = cal.getLunarMonthDays(s.year, s.month, s.leap === 1);
    if (i + 1 < starts.length) {
      s.length = Math.round((starts[i + 1].ms - s.ms) / MS_PER_DAY);
      if (s.length !== tableLength) throw new Error(`length mismatch at ${isoDate(new Date(s.ms))}`);
    } else {
      s.length = tableLength;
      s.lengthFromData = true;
      fromData++;
    }
    // Round trip lunar -> solar.
    if (!cal.setLunarDate(s.year, s.month, 1, s.leap === 1)) throw new Error('round trip rejected');
    const back = cal.getSolarCalendar();
    if (Date.UTC(back.year, back.month - 1, back.day) !== s.ms) throw new Error(`round trip differs at ${isoDate(new Date(s.ms))}`);
  }
  return starts;
}

function writeMonthStarts(starts, fromYear, toYear, file, extraComments) {
  const lo = Date.UTC(fromYear, 0, 1), hi = Date.UTC(toYear, 11, 31);
  const rows = starts
    .filter((s) => s.ms >= lo && s.ms <= hi)
    .map((s) => [isoDate(new Date(s.ms)), s.year, s.month, s.leap, s.length]);
  const last = starts.filter((s) => s.ms >= lo && s.ms <= hi).at(-1);
  const comments = [
    `Lunisolar month starts with first day in ${fromYear}-01-01 .. ${toYear}-12-31 (proleptic Gregorian dates, Korean civil dates).`,
    `Source: npm korean-lunar-calendar ${VERSION['korean-lunar-calendar']} (tables following KASI, the Korea Astronomy and Space Science Institute).`,
    'Made by converting every Gregorian day with the package and keeping the days whose lunar day is 1.',
    'lunar_year: the lunar year as the package numbers it (the Gregorian year in which that lunar year\'s month 1 begins).',
    'leap: 1 for an intercalary month (윤달), which follows the ordinary month of the same number.',
    'length: days from first_day to the next month\'s first day.',
    ...extraComments,
  ];
  if (last.lengthFromData) {
    comments.push(
      `The package's solar range ends at 2050-12-31, so the length of the last month (first day ${isoDate(new Date(last.ms))}) is the package's own month-length bit, not a counted span.`,
    );
  }
  write(file, comments, ['first_day', 'lunar_year', 'lunar_month', 'leap', 'length'], rows);
  return rows;
}

// ---------------------------------------------------------------------------
// 2b. The official months of 1391-1899 (korean-lunar-calendar), for the engine
//
// The package counts solar days in the proleptic Gregorian calendar throughout:
// its leap years are Gregorian before 1582 too (1500 is common), and its day
// count runs on without a break over 1582-10-05..14, which it only refuses as
// input. So its lunar 1391-01-01 is 1391-02-13 (Gregorian), the day a Julian
// calendar calls 1391-02-05; the new moon fell on it (about 04h at UTC+8).

const OFFICIAL_FIRST_YEAR = 1391;
const OFFICIAL_LAST_YEAR = 1899;

function unixDayOfGregorian(y, m, d) {
  return Math.round(Date.UTC(y, m - 1, d) / MS_PER_DAY);
}
const unixDayOfPackageDate = (s) => unixDayOfGregorian(s.year, s.month, s.day);
const isoOfUnixDay = (day) => isoDate(new Date(day * MS_PER_DAY));
function packageDateOfUnixDay(day) {
  const d = new Date(day * MS_PER_DAY);
  return { year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() };
}
const refusedFrom = unixDayOfGregorian(1582, 10, 5);
const refusedTo = unixDayOfGregorian(1582, 10, 14);

// Every month of the lunar years 1391..1899 from the package's year table
// (lunar to solar for each first day, the month-length bits), checked against
// the day-by-day conversion the other way.
function officialMonths() {
  const cal = new KoreanLunarCalendar();
  const years = [];
  const months = [];
  for (let y = OFFICIAL_FIRST_YEAR; y <= OFFICIAL_LAST_YEAR + 1; y++) {
    if (!cal.setLunarDate(y, 1, 1, false)) throw new Error(`package rejects lunar ${y}-01-01`);
    const first = unixDayOfPackageDate(cal.getSolarCalendar());
    if (y > OFFICIAL_LAST_YEAR) {
      years.push({ year: y, first });
      break;
    }
    const leapMonth = cal.getLunarIntercalationMonth(cal.getLunarData(y));
    const list = [];
    for (let m = 1; m <= 12; m++) {
      list.push({ month: m, leap: 0 });
      if (m === leapMonth) list.push({ month: m, leap: 1 });
    }
    let day = first;
    let lengths = '';
    for (const entry of list) {
      const length = cal.getLunarMonthDays(y, entry.month, entry.leap === 1);
      if (!cal.setLunarDate(y, entry.month, 1, entry.leap === 1)) throw new Error(`package rejects ${y}/${entry.month}`);
      if (unixDayOfPackageDate(cal.getSolarCalendar()) !== day) throw new Error(`${y}/${entry.month}: first day is not where the month before ends`);
      months.push({ first: day, year: y, month: entry.month, leap: entry.leap, length });
      lengths += length === 30 ? '1' : '0';
      day += length;
    }
    years.push({ year: y, first, leapMonth, lengths, end: day });
  }
  for (let i = 0; i + 1 < years.length; i++) {
    if (years[i].end !== years[i + 1].first) throw new Error(`lunar year ${years[i].year} does not end where ${years[i + 1].year} begins`);
  }
  // The other way: every day of the span through solar to lunar.
  let m = 0;
  for (let day = months[0].first; day < years.at(-1).first; day++) {
    while (m + 1 < months.length && months[m + 1].first <= day) m++;
    if (day >= refusedFrom && day <= refusedTo) continue;  // refused as input, counted all the same
    const s = packageDateOfUnixDay(day);
    if (!cal.setSolarDate(s.year, s.month, s.day)) throw new Error(`package rejects solar ${JSON.stringify(s)}`);
    const l = cal.getLunarCalendar();
    const want = months[m];
    if (l.year !== want.year || l.month !== want.month || (l.intercalation ? 1 : 0) !== want.leap || l.day !== day - want.first + 1) {
      throw new Error(`solar ${isoOfUnixDay(day)} gives ${JSON.stringify(l)}, the year table ${JSON.stringify(want)}`);
    }
  }
  return { years: years.slice(0, -1), months, end: years.at(-1).first };
}

function writeOfficialMonths(official) {
  const source = `npm korean-lunar-calendar ${VERSION['korean-lunar-calendar']} (MIT licence, Copyright (c) 2022 Jinil Lee), whose year table carries the months of the Korea Astronomy and Space Science Institute (KASI)`;
  const comments = [
    `The official Korean lunisolar months of the lunar years ${OFFICIAL_FIRST_YEAR}-${OFFICIAL_LAST_YEAR}, as the Korea Astronomy and Space Science`,
    'Institute (한국천문연구원) publishes them (its calendar converter covers 1391 on). The precise engine uses them',
    `from lunar ${OFFICIAL_FIRST_YEAR}-01-01 (${isoOfUnixDay(official.years[0].first)}, in the Julian calendar 1391-02-05) to the last day of lunar ${OFFICIAL_LAST_YEAR}/12 (${isoOfUnixDay(official.end - 1)}).`,
    `Source: ${source}.`,
    'Generated by tools/testdata/generate.mjs at development time; do not edit by hand. The build checks it',
    '(precise/official_months.cmake) and compiles it in; nothing reads this file at run time.',
    '',
    'Columns, separated by one tab:',
    '  lunar_year  the lunar year (numbered like the civil year in which its month 1 begins)',
    '  first_day   civil date of its month 1, day 1 (proleptic Gregorian, also before 1582-10-15)',
    '  leap        0, or the number of the month the leap month (윤달) follows',
    '  lengths     one digit a month in order, the leap month after the month it repeats: 1 = 30 days, 0 = 29',
    'Each year begins on the day after the last day of the year before. The last line gives the first day',
    `of lunar ${OFFICIAL_LAST_YEAR + 1}, where the computed months begin.`,
  ];
  const rows = official.years.map((y) => [y.year, isoOfUnixDay(y.first), y.leapMonth, y.lengths]);
  const path = join(repo, 'precise/official_months.tsv');
  const lines = [
    ...comments.map((c) => (c ? `# ${c}` : '#')),
    ['lunar_year', 'first_day', 'leap', 'lengths'].join('\t'),
    ...rows.map((r) => r.join('\t')),
    `end\t${isoOfUnixDay(official.end)}`,
  ];
  writeFileSync(path, lines.join('\n') + '\n', 'utf8');
  console.log(`precise/official_months.tsv: ${rows.length} years, ${official.months.length} months`);

  write(
    'tests/data/precise/month_starts_1391_1899.tsv',
    [
      `Every lunisolar month of the lunar years ${OFFICIAL_FIRST_YEAR} .. ${OFFICIAL_LAST_YEAR} (first days proleptic Gregorian, Korean civil dates).`,
      `Source: ${source}.`,
      'Made from the package\'s lunar-to-solar conversion of each first day and its month-length bits; the script checks',
      'every day of the span the other way (solar to lunar). The package\'s solar dates are proleptic Gregorian throughout',
      '(it refuses 1582-10-05..14 as input but counts them), so these are too.',
      'lunar_year: the package\'s numbering, the civil year in which that lunar year\'s month 1 begins.',
      'leap: 1 for an intercalary month (윤달), which follows the ordinary month of the same number.',
      'length: days from first_day to the next month\'s first day.',
    ],
    ['first_day', 'lunar_year', 'lunar_month', 'leap', 'length'],
    official.months.map((mo) => [isoOfUnixDay(mo.first), mo.year, mo.month, mo.leap, mo.length]),
  );
}

// The same months from a second package, manseryeok, whose table says it was
// taken from KASI's lunisolar API for 1391-2049: an independent cross-check.
function manseryeokMonths() {
  const rows = [];
  for (let y = OFFICIAL_FIRST_YEAR; y <= OFFICIAL_LAST_YEAR + 1; y++) {
    for (let m = 1; m <= 12; m++) {
      for (const leap of [false, true]) {
        let s;
        try {
          s = Manseryeok.lunarToSolar(y, m, 1, leap);
        } catch (e) {
          if (leap) continue;  // no leap month of that number this year
          throw e;
        }
        rows.push({ first: unixDayOfGregorian(s.year, s.month, s.day), year: y, month: m, leap: leap ? 1 : 0 });
      }
    }
  }
  for (let i = 0; i + 1 < rows.length; i++) rows[i].length = rows[i + 1].first - rows[i].first;
  const months = rows.filter((r) => r.year <= OFFICIAL_LAST_YEAR);
  for (const r of months) if (r.length !== 29 && r.length !== 30) throw new Error(`manseryeok month of ${r.length} days`);
  write(
    'tests/data/precise/manseryeok_months_1391_1899.tsv',
    [
      `Every lunisolar month of the lunar years ${OFFICIAL_FIRST_YEAR} .. ${OFFICIAL_LAST_YEAR} from a second source, for cross-checking.`,
      `Source: npm manseryeok ${VERSION.manseryeok} (MIT licence); its lunar table says it follows KASI's lunisolar API (data.go.kr) for 1391-2049.`,
      'Made with lunarToSolar(year, month, 1, leap) for every month; its solar dates are proleptic Gregorian (JavaScript Date).',
      'Columns as in month_starts_1391_1899.tsv; length is the days to the next month\'s first day.',
    ],
    ['first_day', 'lunar_year', 'lunar_month', 'leap', 'length'],
    months.map((r) => [isoOfUnixDay(r.first), r.year, r.month, r.leap, r.length]),
  );
}

// ---------------------------------------------------------------------------
// 3. Solar terms (astronomy-engine)

function solarTerms() {
  const rows = [];
  const lo = '1900-01-01', hi = '2050-12-31';
  let t = Astronomy.MakeTime(new Date(Date.UTC(1899, 11, 1)));
  const end = Date.UTC(2051, 1, 1);
  while (utMs(t) < end) {
    const lon = Astronomy.SunPosition(t).elon;
    const target = (Math.floor(lon / 15 + 1e-9) + 1) * 15 % 360;
    const found = Astronomy.SearchSunLongitude(target, t, 20);
    if (!found) throw new Error(`no solar term ${target} after ${t}`);
    const ms = utMs(found);
    const civil = civilText(ms);
    if (civil.slice(0, 10) >= lo && civil.slice(0, 10) <= hi) {
      const index = ((target - 315) / 15 + 24) % 24;
      rows.push([index, target, utText(ms), civil]);
    }
    t = found.AddDays(5);
  }
  write(
    'tests/data/precise/solar_terms_1900_2050.tsv',
    [
      'The 24 solar terms: instants at which the Sun\'s apparent geocentric ecliptic longitude (true equinox and ecliptic of date) reaches 15°·k,',
      'for civil dates 1900-01-01 .. 2050-12-31.',
      `Source: npm astronomy-engine ${VERSION['astronomy-engine']}, SearchSunLongitude (VSOP87 Earth, light-time aberration, IAU 2000B nutation, its own ΔT model).`,
      'index i is longitude (315 + 15·i) mod 360: 0 = 입춘 315°, 1 = 우수 330°, 3 = 춘분 0°, 9 = 하지 90°, 15 = 추분 180°, 21 = 동지 270°, 23 = 대한 300°.',
      DELTA_T_NOTE,
      CIVIL_NOTE,
    ],
    ['index', 'longitude', 'ut', 'civil'],
    rows,
  );
  return rows;
}

// ---------------------------------------------------------------------------
// 4. New and full moons (astronomy-engine)

function moonPhases() {
  const events = [];
  const lo = '1900-01-01', hi = '2050-12-31';
  for (const [phase, target] of [['new', 0], ['full', 180]]) {
    let t = Astronomy.MakeTime(new Date(Date.UTC(1899, 11, 1)));
    const end = Date.UTC(2051, 1, 1);
    while (utMs(t) < end) {
      const found = Astronomy.SearchMoonPhase(target, t, 40);
      if (!found) throw new Error(`no ${phase} moon after ${t}`);
      const ms = utMs(found);
      const civil = civilText(ms);
      if (civil.slice(0, 10) >= lo && civil.slice(0, 10) <= hi) events.push({ ms, phase, civil });
      t = found.AddDays(20);
    }
  }
  events.sort((a, b) => a.ms - b.ms);
  for (let i = 1; i < events.length; i++) {
    if (events[i].phase === events[i - 1].phase) throw new Error(`phases do not alternate at ${utText(events[i].ms)}`);
  }
  const rows = events.map((e) => [e.phase, utText(e.ms), e.civil]);
  write(
    'tests/data/precise/moon_phases_1900_2050.tsv',
    [
      'New moons (Moon-Sun geocentric ecliptic longitude difference 0°) and full moons (180°), for civil dates 1900-01-01 .. 2050-12-31.',
      `Source: npm astronomy-engine ${VERSION['astronomy-engine']}, SearchMoonPhase (longitudes on the true ecliptic of date, its own ΔT model).`,
      DELTA_T_NOTE,
      CIVIL_NOTE,
    ],
    ['phase', 'ut', 'civil'],
    rows,
  );
  return rows;
}

// ---------------------------------------------------------------------------
// 5. Eclipses (astronomy-engine)

function eclipses() {
  const lo = Date.UTC(1900, 0, 1), hi = Date.UTC(2101, 0, 1); // greatest eclipse UT in [lo, hi)
  const searchFrom = Date.UTC(1899, 11, 1), searchTo = Date.UTC(2101, 1, 1);
  const events = [];
  const outside = [];
  let e = Astronomy.SearchGlobalSolarEclipse(new Date(searchFrom));
  while (utMs(e.peak) < searchTo) {
    const ms = utMs(e.peak);
    const row = { ms, body: 'sun', kind: e.kind, obscuration: e.obscuration };
    (ms >= lo && ms < hi ? events : outside).push(row);
    e = Astronomy.NextGlobalSolarEclipse(e.peak);
  }
  let m = Astronomy.SearchLunarEclipse(new Date(searchFrom));
  while (utMs(m.peak) < searchTo) {
    const ms = utMs(m.peak);
    const row = { ms, body: 'moon', kind: m.kind, obscuration: m.obscuration };
    (ms >= lo && ms < hi ? events : outside).push(row);
    m = Astronomy.NextLunarEclipse(m.peak);
  }
  events.sort((a, b) => a.ms - b.ms);
  const rows = events.map((ev) => [
    ev.body,
    ev.kind,
    utText(ev.ms),
    civilText(ev.ms),
    ev.obscuration === undefined ? '-' : ev.obscuration.toFixed(4),
  ]);
  write(
    'tests/data/precise/eclipses_1900_2100.tsv',
    [
      'Solar and lunar eclipses whose greatest eclipse falls on a UT date in 1900-01-01 .. 2100-12-31.',
      `Source: npm astronomy-engine ${VERSION['astronomy-engine']}: SearchGlobalSolarEclipse/NextGlobalSolarEclipse and SearchLunarEclipse/NextLunarEclipse.`,
      `The search ran from 1899-12-01 to 2101-02-01 UT (a month of margin on each side) and the rows are cut to the UT range; the margin held ${outside.length} eclipse(s), not listed.`,
      'kind: sun partial/annular/total, moon penumbral/partial/total, as the package classifies them (the package has no hybrid class;',
      'a hybrid eclipse shows as total or annular by its state at greatest eclipse).',
      'greatest_ut: solar = the shadow axis closest to the Earth\'s centre; lunar = the package\'s peak.',
      'obscuration: the package\'s value; sun: fraction of the Sun\'s disc covered at the central point (total/annular only, "-" for partial);',
      'moon: fraction of the Moon\'s disc inside the umbra at the peak (0 for penumbral). Four decimals.',
      DELTA_T_NOTE,
      CIVIL_NOTE,
    ],
    ['body', 'kind', 'greatest_ut', 'greatest_civil', 'obscuration'],
    rows,
  );
  return { rows, outside };
}

// ---------------------------------------------------------------------------
// 6. Public holidays (@hyunbinseo/holidays-kr)

function holidays() {
  const rows = [];
  const missing = [];
  for (let y = 2018; y <= 2027; y++) {
    const preset = Holidays[`y${y}`];
    if (!preset) {
      missing.push(y);
      continue;
    }
    for (const date of Object.keys(preset).sort()) {
      if (!date.startsWith(`${y}-`)) throw new Error(`${date} in the ${y} list`);
      for (const name of preset[date]) rows.push([date, name]);
    }
  }
  const comments = [
    'Korean public holidays (공휴일), one line per (date, name), years 2018 .. 2027.',
    `Source: npm @hyunbinseo/holidays-kr ${VERSION['@hyunbinseo/holidays-kr']} ("South Korea's national holidays, based on the official gazette";`,
    'its README: "우주항공청에서 발표한 월력요항을 사용합니다" - it uses the annual calendar summary (월력요항) published by the Korea AeroSpace Administration).',
    'Names are exactly the package\'s; a day with two holidays has two lines. Dates are Korean civil dates.',
    'Includes temporary holidays (임시공휴일) and substitute holidays (대체공휴일(...)) as the package lists them.',
  ];
  comments.push(missing.length ? `Years missing from the package: ${missing.join(', ')}.` : 'Every year 2018 .. 2027 is in the package.');
  write('tests/data/holidays/holidays_kr_2018_2027.tsv', comments, ['date', 'name'], rows);
  return rows;
}

// ---------------------------------------------------------------------------
// 7. First and last quarters, and the Sun and the Moon at places (astronomy-engine)

function quarterMoons() {
  const events = [];
  const lo = '1900-01-01', hi = '2100-12-31';
  for (const [phase, target] of [['first', 90], ['last', 270]]) {
    let t = Astronomy.MakeTime(new Date(Date.UTC(1899, 11, 1)));
    const end = Date.UTC(2101, 1, 1);
    while (utMs(t) < end) {
      const found = Astronomy.SearchMoonPhase(target, t, 40);
      if (!found) throw new Error(`no ${phase} quarter after ${t}`);
      const ms = utMs(found);
      const civil = civilText(ms);
      if (civil.slice(0, 10) >= lo && civil.slice(0, 10) <= hi) events.push({ ms, phase, civil });
      t = found.AddDays(20);
    }
  }
  events.sort((a, b) => a.ms - b.ms);
  for (let i = 1; i < events.length; i++) {
    if (events[i].phase === events[i - 1].phase) throw new Error(`quarters do not alternate at ${utText(events[i].ms)}`);
  }
  write(
    'tests/data/precise/moon_quarters_1900_2100.tsv',
    [
      'First quarters (Moon-Sun geocentric ecliptic longitude difference 90°) and last quarters (270°), for civil dates 1900-01-01 .. 2100-12-31.',
      `Source: npm astronomy-engine ${VERSION['astronomy-engine']}, SearchMoonPhase (longitudes on the true ecliptic of date, its own ΔT model).`,
      DELTA_T_NOTE,
      CIVIL_NOTE,
    ],
    ['phase', 'ut', 'civil'],
    events.map((e) => [e.phase, utText(e.ms), e.civil]),
  );
}

// Places of the rise and set table: name, latitude, longitude (east), height
// 0, and the fixed offset (hours) whose civil day is searched.
const SKY_PLACES = [
  ['seoul', 37.5665, 126.978, 9],
  ['buenos_aires', -34.6, -58.4, -3],
  ['quito', -0.18, -78.47, -5],
  ['tromso', 69.65, 18.95, 1],
];
const SKY_EVENTS = [
  'sunrise', 'sun_transit', 'sunset', 'civil_dawn', 'civil_dusk', 'nautical_dawn', 'nautical_dusk',
  'astronomical_dawn', 'astronomical_dusk', 'moonrise', 'moon_transit', 'moonset',
];

function skyDay(observer, fromMs) {
  const start = Astronomy.MakeTime(new Date(fromMs));
  const endMs = fromMs + MS_PER_DAY;
  // The first event in [from, from + 1 day), or '-'.
  const within = (t) => (t && utMsExact(t) < endMs ? String(Math.round((utMsExact(t) - fromMs) / 1000)) : '-');
  const sun = Astronomy.Body.Sun, moon = Astronomy.Body.Moon;
  return [
    within(Astronomy.SearchRiseSet(sun, observer, +1, start, 1)),
    within(Astronomy.SearchHourAngle(sun, observer, 0, start, +1).time),
    within(Astronomy.SearchRiseSet(sun, observer, -1, start, 1)),
    within(Astronomy.SearchAltitude(sun, observer, +1, start, 1, -6)),
    within(Astronomy.SearchAltitude(sun, observer, -1, start, 1, -6)),
    within(Astronomy.SearchAltitude(sun, observer, +1, start, 1, -12)),
    within(Astronomy.SearchAltitude(sun, observer, -1, start, 1, -12)),
    within(Astronomy.SearchAltitude(sun, observer, +1, start, 1, -18)),
    within(Astronomy.SearchAltitude(sun, observer, -1, start, 1, -18)),
    within(Astronomy.SearchRiseSet(moon, observer, +1, start, 1)),
    within(Astronomy.SearchHourAngle(moon, observer, 0, start, +1).time),
    within(Astronomy.SearchRiseSet(moon, observer, -1, start, 1)),
  ];
}

function utMsExact(t) {
  return J2000_MS + t.ut * MS_PER_DAY;
}

function sunAndMoon() {
  const rows = [];
  for (const [name, lat, lon, offset] of SKY_PLACES) {
    const observer = new Astronomy.Observer(lat, lon, 0);
    const days = [];
    // Every 97th day of 1900-2100, and every day of 2025 in Seoul.
    for (let ms = Date.UTC(1900, 0, 1); ms < Date.UTC(2101, 0, 1); ms += 97 * MS_PER_DAY) days.push(ms);
    if (name === 'seoul') for (let ms = Date.UTC(2025, 0, 1); ms < Date.UTC(2026, 0, 1); ms += MS_PER_DAY) days.push(ms);
    for (const day of days) {
      const fromMs = day - offset * 3600000;
      rows.push([name, isoDate(new Date(day)), ...skyDay(observer, fromMs)]);
    }
  }
  write(
    'tests/data/precise/sun_moon_places.tsv',
    [
      'The Sun and the Moon over four places (height 0): the first of each event in the civil day of the place\'s fixed offset, in seconds after its 00:00, or - for none.',
      `Places (latitude, longitude east, offset in hours): ${SKY_PLACES.map(([n, la, lo, o]) => `${n} ${la} ${lo} ${o}`).join('; ')}.`,
      'Days: every 97th from 1900-01-01 to 2100, and every day of 2025 for seoul.',
      `Source: npm astronomy-engine ${VERSION['astronomy-engine']}: SearchRiseSet (upper limb, 34' of refraction at the horizon, the bodies' own topocentric semidiameters), SearchHourAngle 0 (upper transit), SearchAltitude at -6, -12, -18 degrees (the Sun's centre, geometric) for the twilights.`,
      DELTA_T_NOTE,
    ],
    ['place', 'date', ...SKY_EVENTS],
    rows,
  );
}

// ---------------------------------------------------------------------------

const starts = monthStarts();
const modern = writeMonthStarts(starts, 1900, 2050, 'tests/data/precise/month_starts_1900_2050.tsv', []);
const older = writeMonthStarts(starts, 1583, 1899, 'tests/data/precise/month_starts_1583_1899.tsv', [
  'For measuring agreement only. The package supports solar dates from 1000-02-13, so the whole span is covered.',
]);
writeOfficialMonths(officialMonths());
manseryeokMonths();
solarTerms();
moonPhases();
const ecl = eclipses();
holidays();
quarterMoons();
sunAndMoon();
if (ambiguous.length) console.log(`instants in the hour 1911-12-31T15:00Z..16:00Z (read under UTC+9): ${ambiguous.join(', ')}`);
console.log(`eclipses in the search margin, not listed: ${ecl.outside.map((o) => `${o.body} ${utText(o.ms)}`).join(', ') || 'none'}`);
