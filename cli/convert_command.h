// velmaro-cli convert: many dates at once, from the arguments or one a line
// from standard input, Gregorian to lunisolar or back, a line out for every
// line in, streaming in constant memory.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch_server.h"
#include "calendar_model.h"
#include "line_reader.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct ConvertOptions {
    bool ToLunar = false;  // the default
    bool ToSolar = false;
    bool Leap = false;
    bool Json = false;
    bool Julian = false;  // solar dates read and written in the Julian calendar
    ModelOption Model;
    std::vector<std::string> Dates;
};

CLI::App* AddConvertCommand(CLI::App& App, ConvertOptions& Options);

// Converts the dates of Options, or with none every line of Input, and writes
// a line for each to Out as it goes (through the batch server: in blocks, and
// whenever the input is about to be waited for). The status: 0, or 1 when a
// line failed (its output line says why). A model that cannot be used throws
// before anything is written, as for the other commands.
int RunConvert(const ConvertOptions& Options, const ModelChoice& Models, ByteSource& Input, std::ostream& Out);

// The longest line read as a date; a longer one is an error line.
inline constexpr size_t LongestConvertLine = 1000;

// One line's conversion: what RunConvert does for each line.
class DateConverter {
public:
    enum class Direction { ToLunar, ToSolar };
    // Request chooses the model of each line by its year (ModelKindForYear);
    // the precise model's ephemeris is checked when a line first needs it.
    // Julian: the Gregorian dates read and written are Julian ones.
    DateConverter(ModelRequest Request, Direction Way, bool AllLeap, bool Json, bool Julian = false);

    // Appends the output line of one input line and tells whether it
    // succeeded (the batch server's answer).
    bool Answer(const BatchLine& Line, std::string& Out);

    // The model of the lines that name no year (a malformed one).
    const CalendarModel& PresentModel() const { return *present_; }

    // Converts the whole lines at the start of Bytes that are a date alone,
    // YYYY-MM-DD (--to-solar: or YYYY-MM-DD leap), of the years whose dates
    // this converter remembers (each with its LF or CRLF), as Answer would,
    // writing their output lines straight into Out, until a line of another
    // kind or Out holds a block. The bytes taken (the batch server's quick
    // answer).
    size_t QuickLines(std::string_view Bytes, std::string& Out);

private:
    // The lunisolar dates the quick paths have had from the model, a civil
    // year's days to a slot (slot: the year mod QuickSlots): a run over a few
    // centuries of random dates asks for each day many times, and a date
    // remembered needs neither the model nor its checks. Only remembers:
    // the model gives a day the same date whenever it is asked.
    struct QuickDay {
        uint16_t LunarYear = 0;
        uint8_t Month = 0;      // 0: not asked yet
        uint8_t DayAndLeap = 0; // the day, 0x80 for a leap month
    };
    struct QuickYear {
        int32_t Year = 0;
        QuickDay Days[366];  // by day of the year
    };
    static constexpr uint32_t QuickSlots = 512;  // at most some 750 kB

    // The lunar months the quick path of --to-solar has had from the model,
    // a lunar year's to a slot as above.
    struct QuickMonth {
        dates::CivilDate First;  // its first day
        int8_t Length = 0;       // its days; 0: not asked yet; -1: left to the general path
    };
    struct QuickLunarYear {
        int32_t Year = 0;
        QuickMonth Months[2][12];  // normal and leap months, by number
    };

    // The remembered date of a YYYY-MM-DD text of the quick years (asked of
    // the model the first time), or null for any other text.
    const QuickDay* QuickDayOf(std::string_view Text);
    // A slot made ready for a year's days, none of them known yet.
    QuickYear& QuickYearOf(int32_t Year);
    // Asks the model for a day's date and keeps it; false when it does not fit.
    bool Remember(QuickDay& Known, int32_t Year, int Month, int Day);
    static LunisolarDate LunisolarOf(const QuickDay& Known);
    std::string_view NameOf(const CalendarModel& Model);
    static char* WriteCommonLine(char* Out, std::string_view Input, const LunisolarDate& Lunar,
                                 std::string_view Name);

    bool ToLunar(const BatchLine& Line, std::string& Out);
    bool ToSolar(const BatchLine& Line, std::string& Out);
    void End(std::string& Out) const;
    void UseModelOfYear(int64_t Year);
    bool QuickToLunar(const InputLine& Line, std::string& Out);
    size_t QuickLunarLines(std::string_view Bytes, std::string& Out);
    // The Gregorian date of a YYYY-MM-DD or YYYY-MM-DD leap text of the quick
    // years (its month asked of the model the first time); false for any
    // other text and for a date the general path is to answer.
    bool QuickSolarDateOf(std::string_view Text, dates::CivilDate& Date);
    QuickLunarYear& QuickLunarYearOf(int32_t Year);
    void RememberMonth(QuickMonth& Known, int32_t Year, int Month, bool Leap);
    bool QuickToSolar(const InputLine& Line, std::string& Out);
    void AppendSolarLine(std::string_view Input, const dates::CivilDate& Date, std::string& Out);
    size_t QuickSolarLines(std::string_view Bytes, std::string& Out);
    void AppendCommonLine(std::string_view Input, const CalendarModel& Model, const LunisolarDate& Lunar,
                          std::string& Out);

    ModelRequest request_;
    const CalendarModel* model_ = nullptr;  // the current line's
    std::vector<const CalendarModel*> ready_;   // the models made ready so far
    const CalendarModel* official_ = nullptr;  // the precise model, once its ephemeris was checked
    const CalendarModel* present_ = nullptr;   // the model of the present years
    const CalendarModel* namedModel_ = nullptr;  // the model whose name modelName_ holds
    std::string_view modelName_;
    // The years whose YYYY-MM-DD lines the quick paths convert: the precise
    // model's, when it is the model of all of them (none otherwise).
    int32_t quickFirst_ = 1;
    int32_t quickLast_ = 0;
    std::vector<std::unique_ptr<QuickYear>> quickYears_;
    std::vector<std::unique_ptr<QuickLunarYear>> quickLunarYears_;
    Direction way_;
    bool allLeap_;
    bool json_;
    bool julian_;
};

}  // namespace velmaro::cli
