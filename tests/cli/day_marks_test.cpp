// A kind of day mark added to the table reaches every surface that shows a
// day without a line of theirs changed: the sheet's cells, the day details,
// velmaro-cli day and month (plain and JSON) and ics. The kind here is a
// 손없는 날 of the test's own (lunar days 9, 10, 19, 20, 29 and 30), in a
// layer of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "day_marks_seam.h"
#include "month_sheet.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::json;

constexpr const char* MarkName = "손없는 날";

bool CoversEverything(const dates::CivilDate&, const dates::CivilDate&) { return true; }

void DaysWithoutSpirits(const CalendarModel& Model, const dates::CivilDate& First, const dates::CivilDate& Last,
                        std::vector<DatedMark>& Marks) {
    for (dates::CivilDate Day = First; Day <= Last; Day = Model.AddDays(Day, 1)) {
        const int LunarDay = Model.SolarToLunar(Day).LunarDay;
        if (LunarDay % 10 == 9 || LunarDay % 10 == 0)
            Marks.push_back({Day, {"test-sonneun", "test-almanac", MarkName, std::nullopt, false}});
    }
}

class RegisteredMarkKind : public ::testing::Test {
protected:
    void SetUp() override {
        AddMarkKindForTesting(
            {"test-sonneun", "test-almanac", "시험 역서", false, &CoversEverything, &DaysWithoutSpirits});
    }
    void TearDown() override { RemoveMarkKindForTesting("test-sonneun"); }

    static std::string Run(std::vector<const char*> Args) {
        Args.insert(Args.begin(), "velmaro-cli");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCommandLine(static_cast<int>(Args.size()), Args.data(), out, err, false), 0) << err.str();
        return out.str();
    }

    static const SheetCell& CellOf(const std::vector<SheetCell>& Cells, int Day) {
        return *std::find_if(Cells.begin(), Cells.end(), [Day](const SheetCell& Cell) {
            return Cell.Visible && !Cell.IsInfo && Cell.Day == Day;
        });
    }
};

// 2024-03-18 is lunar 2-9 and 2024-03-17 lunar 2-8 in the precise model.
TEST_F(RegisteredMarkKind, ShowsInTheWindowsSheetAndDetailsWithThePreciseModel) {
    const std::vector<SheetCell> precise = ComputeMonthSheet(PreciseModel(), 2024, 3);
    ASSERT_EQ(CellOf(precise, 18).Lines.size(), 5u);
    EXPECT_EQ(CellOf(precise, 18).Lines[4], (CellLine{MarkName, CellColor::Default}));
    EXPECT_EQ(CellOf(precise, 18).Lines[0].Color, CellColor::Default) << "not a day off";
    EXPECT_EQ(CellOf(precise, 17).Lines.size(), 4u);
    EXPECT_EQ(CellOf(ComputeFirstDrawing(PreciseModel(), 2024, 3), 18), CellOf(precise, 18));

    const std::string details = DayDetailsText(PreciseModel(), 2024, 3, 18);
    EXPECT_EQ(details.substr(details.rfind('\r') + 1), std::string("시험 역서 : ") + MarkName);
    EXPECT_EQ(DayDetailsText(PreciseModel(), 2024, 3, 17).find(MarkName), std::string::npos);

    // The classic window shows no layers: four lines, eleven of details.
    for (const SheetCell& Cell : ComputeMonthSheet(ClassicModel(), 2024, 3)) EXPECT_EQ(Cell.Lines.size(), 4u);
    EXPECT_EQ(DayDetailsText(ClassicModel(), 2024, 3, 18).find(MarkName), std::string::npos);
}

TEST_F(RegisteredMarkKind, ShowsInEveryOutputOfTheCommandLine) {
    const std::string day = Run({"day", "2024-03-18", "--precise"});
    EXPECT_NE(day.find(std::string("\n시험 역서 : ") + MarkName + "\n계산 모델"), std::string::npos) << day;
    EXPECT_EQ(Run({"day", "2024-03-17", "--precise"}).find(MarkName), std::string::npos);

    const Json dayJson = Json::parse(Run({"day", "2024-03-18", "--precise", "--json"}));
    // After the marks of the kinds before it: the real 손없는 날 of the day.
    EXPECT_EQ(dayJson.at("marks"),
              Json::parse(R"([{"kind":"son","layer":"son","name":"손없는 날","day_off":false},
                              {"kind":"test-sonneun","layer":"test-almanac","name":"손없는 날","day_off":false}])"));
    EXPECT_EQ(dayJson.at("holidays"), Json::array());
    EXPECT_FALSE(Json::parse(Run({"day", "2024-03-17", "--precise", "--json"})).contains("marks"));

    // Every layer in either model: the classic month names the marks too.
    for (const char* model : {"--precise", "--classic"}) {
        const std::string month = Run({"month", "2024", "3", model, "--color", "never"});
        EXPECT_NE(month.find(MarkName), std::string::npos) << month;
    }
    const Json month = Json::parse(Run({"month", "2024", "3", "--precise", "--json"}));
    for (const Json& cell : month.at("cells")) {
        if (cell.at("day") != 18 || !cell.at("visible")) continue;
        EXPECT_EQ(cell.at("marks")[0].at("name"), MarkName);
        EXPECT_EQ(cell.at("lines").size(), 5u);
    }

    std::string ics = Run({"ics", "--layer", "test-almanac", "--from", "2024", "--to", "2024", "--precise"});
    // Long lines are folded with CRLF and a blank.
    for (size_t fold = ics.find("\r\n "); fold != std::string::npos; fold = ics.find("\r\n ", fold)) ics.erase(fold, 3);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20240318\r\n"), std::string::npos);
    EXPECT_EQ(ics.find("DTSTART;VALUE=DATE:20240317\r\n"), std::string::npos);
    EXPECT_NE(ics.find(std::string("SUMMARY:") + MarkName), std::string::npos);
    EXPECT_NE(ics.find(std::string("DESCRIPTION:시험 역서: ") + MarkName + "\\n음력 2월 9일\\n계산 모델: precise"),
              std::string::npos);
}

}  // namespace
}  // namespace velmaro::cli
