// Writes the four-pillars reference tables under tests/data/saju from two
// public npm packages (data only; nothing here is built or run by the tests).
// Run from this folder after `npm install --no-package-lock`: `node generate.mjs`.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '..', '..', 'tests', 'data', 'saju');
const wanted = JSON.parse(readFileSync(join(here, 'package.json'), 'utf8')).dependencies;
const VERSION = {};
for (const name of ['manseryeok', 'lunar-javascript']) {
  VERSION[name] = JSON.parse(readFileSync(join(here, 'node_modules', name, 'package.json'), 'utf8')).version;
  if (VERSION[name] !== wanted[name]) throw new Error(`${name} ${VERSION[name]} installed, ${wanted[name]} pinned`);
}
const M = require('manseryeok');
const { Solar } = require('lunar-javascript');

const pad = (n, w = 2) => String(n).padStart(w, '0');
const SEOUL_LONGITUDE = 126.978;

// Deterministic pseudo-random numbers (mulberry32).
let seed = 19;
function random() {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}

// The real instant of an Asia/Seoul wall time through Node's ICU copy of the
// IANA database (independent of the C++ date library): first occurrence of a
// repeated time, the offset before the change for a skipped one.
const offsetFormat = new Intl.DateTimeFormat('en-US', { timeZone: 'Asia/Seoul', timeZoneName: 'longOffset' });
function offsetAtMs(ms) {
  const text = offsetFormat.format(new Date(ms)).split('GMT')[1];
  if (!text) return 0;
  const m = /([+-])(\d\d):(\d\d)(?::(\d\d))?/.exec(text);
  const s = (Number(m[2]) * 3600 + Number(m[3]) * 60 + Number(m[4] ?? 0)) * 1000;
  return m[1] === '-' ? -s : s;
}
function wallToUtcMs(y, mo, d, h, mi) {
  const wall = Date.UTC(y, mo - 1, d, h, mi);
  const candidates = new Set();
  for (const probe of [wall - 12 * 3600000, wall - 9 * 3600000, wall - 6 * 3600000]) {
    const off = offsetAtMs(probe);
    if (offsetAtMs(wall - off) === off) candidates.add(wall - off);
  }
  if (candidates.size === 0) return wall - offsetAtMs(wall - 12 * 3600000 - 0) ; // skipped: offset before
  return Math.min(...candidates);
}
function iso(ms) {
  const d = new Date(ms);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}T${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}Z`;
}

// ---------------------------------------------------------------------------
// Birth moments

const cases = [];
function add(group, y, mo, d, h, mi, sex, lunar = false, leap = false) {
  cases.push({ group, y, mo, d, h, mi, sex, lunar, leap });
}
function addMinutes(group, y, mo, d, h, mi, from, to, step, sex) {
  const base = Date.UTC(y, mo - 1, d, h, mi);
  for (let k = from; k <= to; k += step) {
    const t = new Date(base + k * 60000);
    add(group, t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate(), t.getUTCHours(), t.getUTCMinutes(), sex);
  }
}
// Minutes around opening terms, on the terms' Korean wall minutes (from
// manseryeok's own term table, converted with the database).
for (const year of [1911, 1925, 1950, 1958, 1988, 2000, 2021, 2024, 2037]) {
  for (const termIndex of [2, 6, 14, 0]) {  // 입춘, 청명, 입추, 소한 (manseryeok numbers 소한 0, 대한 1, 입춘 2, ...)
    const term = M.getSolarTerm(year, termIndex);
    const utc = term.date.getTime();
    const off = offsetAtMs(utc);
    const wall = new Date(utc + off);
    addMinutes(`term${termIndex}`, wall.getUTCFullYear(), wall.getUTCMonth() + 1, wall.getUTCDate(),
      wall.getUTCHours(), wall.getUTCMinutes(), -12, 12, 3, (year + termIndex) % 2 ? 'm' : 'f');
  }
}
// 22:59 to 01:31 on a few nights.
for (const [y, mo, d] of [[1930, 7, 14], [1976, 12, 31], [2024, 3, 10], [2044, 9, 1]]) {
  for (const [h, mi] of [[22, 59], [23, 0], [23, 1], [23, 29], [23, 30], [23, 31], [23, 59], [0, 0], [0, 1], [0, 29],
                         [0, 30], [0, 31], [0, 59], [1, 0], [1, 1], [1, 29], [1, 30], [1, 31]]) {
    const t = new Date(Date.UTC(y, mo - 1, d + (h < 12 ? 1 : 0), h, mi));
    add('zi', t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate(), h, mi, (h + mi) % 2 ? 'm' : 'f');
  }
}
// Daylight saving: the days of each change and a day inside each period.
const dst = [
  [1948, 6, 1], [1948, 9, 12], [1949, 4, 3], [1949, 9, 10], [1950, 4, 1], [1950, 9, 9], [1951, 5, 6], [1951, 9, 8],
  [1955, 5, 5], [1955, 9, 8], [1956, 5, 20], [1956, 9, 29], [1957, 5, 5], [1957, 9, 21], [1958, 5, 4],
  [1958, 9, 20], [1959, 5, 3], [1959, 9, 19], [1960, 5, 1], [1960, 9, 17], [1987, 5, 10], [1987, 10, 11],
  [1988, 5, 8], [1988, 10, 9], [1949, 7, 1], [1957, 8, 15], [1987, 8, 1],
];
for (const [y, mo, d] of dst)
  for (const [h, mi] of [[0, 30], [1, 30], [2, 30], [3, 30], [12, 0], [23, 30]]) add('dst', y, mo, d, h, mi, 'm');
// UTC+8:30 years and before 1908.
for (let i = 0; i < 40; ++i) {
  const y = [1908, 1909, 1910, 1911, 1954, 1956, 1959, 1961][i % 8];
  add('utc0830', y, 1 + Math.floor(random() * 12), 1 + Math.floor(random() * 28), Math.floor(random() * 24),
    Math.floor(random() * 60), i % 2 ? 'm' : 'f');
}
for (let i = 0; i < 30; ++i)
  add('lmt', 1900 + (i % 8), 1 + Math.floor(random() * 12), 1 + Math.floor(random() * 28), Math.floor(random() * 24),
    Math.floor(random() * 60), i % 2 ? 'm' : 'f');
// Leap-month lunar birthdays.
for (const [y, mo] of [[1903, 5], [1925, 4], [1955, 3], [1987, 6], [2001, 4], [2012, 3], [2020, 4], [2023, 2], [2033, 11]])
  for (const d of [1, 15, 29]) add('leap', y, mo, d, 10, 10, d % 2 ? 'm' : 'f', true, true);
for (const [y, mo, d] of [[1960, 1, 1], [1990, 8, 15], [2024, 12, 30], [1936, 6, 6]]) add('lunar', y, mo, d, 9, 0, 'f', true, false);
// A random spread over 1900-2050.
for (let i = 0; i < 400; ++i)
  add('random', 1900 + Math.floor(random() * 151), 1 + Math.floor(random() * 12), 1 + Math.floor(random() * 28),
    Math.floor(random() * 24), Math.floor(random() * 60), random() < 0.5 ? 'm' : 'f');

// ---------------------------------------------------------------------------
// The tables

mkdirSync(out, { recursive: true });
const hanja = (p) => p.hanja;
const kor2hanja = { 갑: '甲', 을: '乙', 병: '丙', 정: '丁', 무: '戊', 기: '己', 경: '庚', 신: '辛', 임: '壬', 계: '癸' };
const branch2hanja = { 자: '子', 축: '丑', 인: '寅', 묘: '卯', 진: '辰', 사: '巳', 오: '午', 미: '未', 신: '申', 유: '酉', 술: '戌', 해: '亥' };
const pillarHanja = (p) => kor2hanja[p.heavenlyStem] + branch2hanja[p.earthlyBranch];

const mLines = [];
mLines.push(`# manseryeok ${VERSION.manseryeok} (npm): calculateFourPillars of Asia/Seoul wall times at Seoul (longitude ${SEOUL_LONGITUDE}).`);
mLines.push('# Its conventions: terms from its own table (minutes, said to match KASI), year at 입춘, month at each 절;');
mLines.push('# civil time from its own hand-written table (UTC+9 before 1908, not local mean time; DST from 00:00 on the');
mLines.push('# 1948-1960 change days); clocks: mean = trueSolarTime without the equation of time, apparent = with it;');
mLines.push('# dayBoundary splitJasi (split), jasi, midnight; luck from gender; start age = days / 3 rounded, at least 1.');
mLines.push(['group', 'date', 'time', 'sex', 'lunar', 'leap', 'mean_split', 'apparent_split', 'wall_split',
  'mean_jasi', 'mean_midnight', 'ten_gods', 'void', 'luck_forward', 'luck_start', 'luck_age', 'luck_pillars'].join('\t'));
const lLines = [];
lLines.push(`# lunar-javascript ${VERSION['lunar-javascript']} (npm): EightChar of Solar.fromYmdHms.`);
lLines.push('# year, month: at the real instant (Asia/Seoul wall time through Node\'s ICU copy of the IANA database),');
lLines.push('# given to the library in Beijing time (UTC+8), the clock its terms are computed in.');
lLines.push('# wall_day, wall_hour: the wall time as written, sect 2 (day of the evening, hour stem of the next day = split).');
lLines.push('# lunar dates (lunar = 1) are the library\'s Chinese calendar and are not tabulated.');
lLines.push(['group', 'date', 'time', 'sex', 'instant_utc', 'year', 'month', 'wall_day', 'wall_hour'].join('\t'));

for (const c of cases) {
  const base = { year: c.y, month: c.mo, day: c.d, hour: c.h, minute: c.mi, isLunar: c.lunar, isLeapMonth: c.leap,
    gender: c.sex === 'm' ? 'male' : 'female' };
  const mean = { longitude: SEOUL_LONGITUDE, applyEquationOfTime: false, applyHistoricalDst: true };
  const app = { longitude: SEOUL_LONGITUDE, applyEquationOfTime: true, applyHistoricalDst: true };
  const wallOpt = { longitude: 135, applyEquationOfTime: false, applyHistoricalDst: true };
  const four = (opts, boundary) => {
    try {
      const r = M.calculateFourPillars({ ...base, trueSolarTime: opts, dayBoundary: boundary });
      const o = r.toHanjaObject();
      return { text: [o.year, o.month, o.day, o.hour].map(hanja).join(' '), r };
    } catch (e) {
      return { text: 'error', r: null };
    }
  };
  const ms = four(mean, 'splitJasi');
  if (!ms.r) continue;
  const r = ms.r;
  const g = r.tenGods;
  const gods = [g.year.stem, g.year.branch, g.month.stem, g.month.branch, g.day.branch, g.hour.stem, g.hour.branch].join(' ');
  const lp = r.luckPillars;
  const date = `${c.y}-${pad(c.mo)}-${pad(c.d)}`;
  const time = `${pad(c.h)}:${pad(c.mi)}`;
  mLines.push([c.group, date, time, c.sex, c.lunar ? 1 : 0, c.leap ? 1 : 0, ms.text, four(app, 'splitJasi').text,
    four(wallOpt, 'splitJasi').text, four(mean, 'jasi').text, four(mean, 'midnight').text, gods,
    r.voidBranches.map((b) => branch2hanja[b]).join(''), lp.forward ? 1 : 0,
    `${lp.startYears}/${lp.startMonths}/${lp.startDays}`, lp.startAge,
    lp.pillars.map((p) => pillarHanja(p.pillar)).join(' ')].join('\t'));
  if (c.lunar) continue;
  const utc = wallToUtcMs(c.y, c.mo, c.d, c.h, c.mi);
  const bj = new Date(utc + 8 * 3600000);
  const atInstant = Solar.fromYmdHms(bj.getUTCFullYear(), bj.getUTCMonth() + 1, bj.getUTCDate(), bj.getUTCHours(),
    bj.getUTCMinutes(), bj.getUTCSeconds()).getLunar().getEightChar();
  const atWall = Solar.fromYmdHms(c.y, c.mo, c.d, c.h, c.mi, 0).getLunar().getEightChar();
  atWall.setSect(2);
  lLines.push([c.group, date, time, c.sex, iso(utc), atInstant.getYear(), atInstant.getMonth(), atWall.getDay(),
    atWall.getTime()].join('\t'));
}
writeFileSync(join(out, 'manseryeok.tsv'), mLines.join('\n') + '\n');
writeFileSync(join(out, 'lunar_javascript.tsv'), lLines.join('\n') + '\n');
console.log(`manseryeok.tsv ${mLines.length} lines, lunar_javascript.tsv ${lLines.length} lines`);
