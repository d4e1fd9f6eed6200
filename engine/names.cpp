// Name tables and the two day cycles that need nothing but a day count.
#include "calendar_unit.h"
#include "checked.h"

namespace velmaro {

const char* const TermNames[25] = {
    "입춘", "우수", "경칩", "춘분", "청명", "곡우", "입하", "소만", "망종", "하지", "소서", "대서", "입추",
    "처서", "백로", "추분", "한로", "상강", "입동", "소설", "대설", "동지", "소한", "대한", "입춘"};

const char* const StemNames[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

const char* const BranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

const char* const CycleNames[60] = {
    "甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉",
    "甲戌", "乙亥", "丙子", "丁丑", "戊寅", "己卯", "庚辰", "辛巳", "壬午", "癸未",
    "甲申", "乙酉", "丙戌", "丁亥", "戊子", "己丑", "庚寅", "辛卯", "壬辰", "癸巳",
    "甲午", "乙未", "丙申", "丁酉", "戊戌", "己亥", "庚子", "辛丑", "壬寅", "癸卯",
    "甲辰", "乙巳", "丙午", "丁未", "戊申", "己酉", "庚戌", "辛亥", "壬子", "癸丑",
    "甲寅", "乙卯", "丙辰", "丁巳", "戊午", "己未", "庚申", "辛酉", "壬戌", "癸亥"};

const char* const WeekdayNames[7] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

// Four mansions are written in Hangul. Entries 9, 20 and 23 are the
// reading-specific compatibility ideographs of 女, 參 and 柳 (U+F981, U+F96B,
// U+F9C9); they are escaped so that no editor or tool normalises them.
const char* const MansionNames[28] = {
    "角", "亢", "저", "房", "心", "尾", "箕", "斗", "牛", "\uF981", "虛", "危", "室", "壁",
    "奎", "누", "胃", "昴", "畢", "자", "\uF96B", "井", "鬼", "\uF9C9", "星", "張", "翼", "진"};

namespace {
int32_t DaysFromEpochDate(int32_t Year, int16_t Month, int16_t Day) {
    return DaysBetween(Year, Month, Day, EpochYear, EpochMonth, EpochDay);
}
}  // namespace

int16_t WeekdayOf(int32_t Year, int16_t Month, int16_t Day) {
    // 1996-02-04 is a Sunday.
    return checked::Narrow<int16_t>(checked::CyclicIndex<int32_t>(DaysFromEpochDate(Year, Month, Day), 7),
                                    "weekday");
}

int16_t MansionOf(int32_t Year, int16_t Month, int16_t Day) {
    // 1996-02-04 stands in mansion 17 (昴); the cycle runs on one mansion a
    // day, unbroken by months, years or the lunar calendar.
    int32_t r = checked::CyclicIndex<int32_t>(DaysFromEpochDate(Year, Month, Day), 28) - 11;
    if (r < 0) r += 28;
    return checked::Narrow<int16_t>(r, "mansion");
}

}  // namespace velmaro
