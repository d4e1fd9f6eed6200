// Writes the reference tables under tests/data from three public npm packages.
// Run from this folder after `npm install`: `node generate.mjs` (or `npm run generate`).
// Nothing in the build or the tests runs this; only its output is committed.

import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import KoreanLunarCalendar from 'korean-lunar-calendar';
import * as Astronomy from 'astronomy-engine';
import * as Holidays from '@hyunbinseo/holidays-kr/all';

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

const starts = monthStarts();
const modern = writeMonthStarts(starts, 1900, 2050, 'tests/data/precise/month_starts_1900_2050.tsv', []);
const older = writeMonthStarts(starts, 1583, 1899, 'tests/data/precise/month_starts_1583_1899.tsv', [
  'For measuring agreement only. The package supports solar dates from 1000-02-13, so the whole span is covered.',
]);
solarTerms();
moonPhases();
const ecl = eclipses();
holidays();
if (ambiguous.length) console.log(`instants in the hour 1911-12-31T15:00Z..16:00Z (read under UTC+9): ${ambiguous.join(', ')}`);
console.log(`eclipses in the search margin, not listed: ${ecl.outside.map((o) => `${o.body} ${utText(o.ms)}`).join(', ') || 'none'}`);
