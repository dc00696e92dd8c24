// A run's own XDG folders, so that no test or benchmark reads a person's settings or another run's,
// and none writes among a person's files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// A fresh folder for the run, holding the XDG_CONFIG_HOME and XDG_DATA_HOME of everything it
// starts, which it sets; nothing when it cannot be made, and then the run must not go on. Call it
// before Qt starts, which reads the XDG folders as it starts.
std::optional<std::filesystem::path> MakePrivateFolders();

// The program's settings folder of that name in the run's XDG_CONFIG_HOME removed, so that a
// window made next starts as a first start does.
void ForgetSettings(const std::string& name);

} // namespace testsupport
