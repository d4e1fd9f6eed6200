// Prints a few calendar values of 2024-02-10, the Korean New Year's Day of
// 2024 (the 1st of the 1st lunar month), through the installed engine.
#include <calendar_unit.h>

#include <iostream>

int main() {
    velmaro::LunarDate lunar;
    velmaro::SolarToLunar(2024, 2, 10, lunar);
    velmaro::Ganzhi ganzhi;
    velmaro::GanzhiOfDate(2024, 2, 10, 12, 0, ganzhi);
    std::cout << velmaro::WeekdayNames[velmaro::WeekdayOf(2024, 2, 10)] << ' ' << lunar.LunarYear << '-'
              << lunar.LunarMonth << '-' << lunar.LunarDay << (lunar.Leap ? " leap" : "")
              << (lunar.BigMonth ? " big" : " small") << ' ' << velmaro::CycleNames[ganzhi.YearIndex] << '\n';
    try {
        velmaro::DaysBetween(2147483647, 12, 31, -2147483647, 1, 1);
    } catch (const velmaro::CalendarRangeError&) {
        std::cout << "range error\n";
    }
    return 0;
}
