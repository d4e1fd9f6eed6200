// The commands of velmaro-cli: reading the command line, running the chosen
// command and writing its result. main() only wires this to the process.
#pragma once

#include <ostream>
#include <string>

#include "line_reader.h"

namespace velmaro::cli {

// Runs one command line (argv[0] is the program's name) and gives the exit
// status: 0 on success, UsageExitStatus for a mistake in the input, 1 if the
// calendar fails. Out receives the result and nothing else; Err receives one
// line for a failure and nothing on success. ColorsByDefault says whether the
// month calendar is coloured when no --color option is given (true for a
// terminal that takes colours).
// In is standard input, which convert reads when it is given no dates; the
// form without it gives an empty input. convert writes its lines to Out as
// it goes and ends with status 1 when a line failed (the line says why).
int RunCommandLine(int argc, const char* const* argv, ByteSource& In, std::ostream& Out, std::ostream& Err,
                   bool ColorsByDefault);
int RunCommandLine(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err, bool ColorsByDefault);

// What --version prints: the version, Velmaro's licence, and the ephemeris
// the precise model computes on with its licence.
std::string VersionText();

}  // namespace velmaro::cli
