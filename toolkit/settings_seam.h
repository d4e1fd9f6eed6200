// For tests: keep the settings files in a directory of the test's own, never
// in the user's. The window's code never includes this.
#pragma once

#include <string>

namespace velmaro::toolkit {

// TIniFile objects made afterwards keep their files below Directory
// (Directory/ORGANISATION/APPLICATION.conf).
void SetSettingsDirectoryForTesting(const std::string& Directory);

}  // namespace velmaro::toolkit
