#include "reference_tables.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmaro::precise::testing {
namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

int64_t GregorianJdn(int64_t y, int64_t m, int64_t d) {
    return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
           (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

}  // namespace

std::vector<Row> ReadTable(const std::string& fileName) {
    const std::string path = std::string(VELMARO_PRECISE_DATA) + "/" + fileName;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> header;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = Split(line);
        if (header.empty()) {
            header = fields;
            continue;
        }
        if (fields.size() != header.size()) throw std::runtime_error("bad row in " + path + ": " + line);
        Row row;
        for (size_t i = 0; i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

CivilDate ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d) != 3) throw std::runtime_error("bad date " + text);
    return {y, static_cast<int16_t>(m), static_cast<int16_t>(d)};
}

CivilSecond ParseSecond(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) {
        throw std::runtime_error("bad time " + text);
    }
    return {y, static_cast<int16_t>(mo), static_cast<int16_t>(d), static_cast<int16_t>(h),
            static_cast<int16_t>(mi), static_cast<int16_t>(s)};
}

double JulianDay(const CivilSecond& t) {
    return static_cast<double>(GregorianJdn(t.Year, t.Month, t.Day)) - 0.5 +
           (t.Hour * 3600.0 + t.Minute * 60.0 + t.Second) / 86400.0;
}

double JulianDay(const CivilDate& d) { return JulianDay(CivilSecond{d.Year, d.Month, d.Day, 0, 0, 0}); }

CivilDate DateOfJulianDay(double jd, int offsetMinutes) {
    // Richards' inverse of the Gregorian day number.
    const int64_t J = static_cast<int64_t>(std::floor(jd + 0.5 + offsetMinutes / 1440.0));
    const int64_t f = J + 1401 + (((4 * J + 274277) / 146097) * 3) / 4 - 38;
    const int64_t e = 4 * f + 3;
    const int64_t g = (e % 1461) / 4;
    const int64_t h = 5 * g + 2;
    const int64_t D = (h % 153) / 5 + 1;
    const int64_t M = (h / 153 + 2) % 12 + 1;
    const int64_t Y = e / 1461 - 4716 + (12 + 2 - M) / 12;
    return {static_cast<int32_t>(Y), static_cast<int16_t>(M), static_cast<int16_t>(D)};
}

std::vector<LunarMonth> ReadMonthStarts(const std::string& fileName) {
    std::vector<LunarMonth> months;
    for (const Row& row : ReadTable(fileName)) {
        LunarMonth m;
        m.FirstDay = ParseDate(row.at("first_day"));
        m.Year = std::stoi(row.at("lunar_year"));
        m.Month = static_cast<int16_t>(std::stoi(row.at("lunar_month")));
        m.Leap = row.at("leap") == "1";
        m.Length = static_cast<int16_t>(std::stoi(row.at("length")));
        months.push_back(m);
    }
    return months;
}

std::string Text(const CivilDate& d) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d", d.Year, d.Month, d.Day);
    return buffer;
}

std::string Text(const CivilMinute& m) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d", m.Year, m.Month, m.Day, m.Hour, m.Minute);
    return buffer;
}

}  // namespace velmaro::precise::testing
