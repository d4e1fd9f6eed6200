// The calendar model the window remembers between runs: the key "model" of
// the settings file, "classic" or "precise".
#pragma once

#include <optional>
#include <string>

#include "calendar_model.h"
#include "ini_files.h"

namespace velmaro {

// The settings file's place for the window: organisation and application.
inline constexpr const char* SettingsOrganisation = "Velmaro";
inline constexpr const char* SettingsApplication = "velmaro";
inline constexpr const char* ModelKey = "model";

struct RememberedModel {
    // The model remembered; none when nothing is, or the file is wrong.
    std::optional<ModelKind> Kind;
    // What is wrong with the file, naming it, for a warning; empty when
    // nothing is.
    std::string Problem;
};

// ChosenOnCommandLine: the model comes from the command line, and the
// warning says that the window starts in it and leaves the file alone.
RememberedModel ReadRememberedModel(const toolkit::TIniFile& Settings, bool ChosenOnCommandLine = false);

// A value of the file as a warning shows it: on one line, at most
// ValueShownLength characters, cut with "…".
inline constexpr size_t ValueShownLength = 40;
std::string ValueForWarning(const std::string& Value);

// Writes Kind unless the file holds it already (a wrong file is written
// afresh); an empty text, or a warning naming the file.
std::string RememberModel(toolkit::TIniFile& Settings, ModelKind Kind);

}  // namespace velmaro
