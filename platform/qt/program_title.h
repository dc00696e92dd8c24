// The program's title and the running executable's path it is made from. Both the application
// and its boxes use the title, so it lives apart from either.
#pragma once

#include <string>

namespace platform {

// The running executable's path, read once, as the system gives it.
const std::string& ExecutablePath();

// TitleFromExecutable of that path.
std::string ProgramTitle();

} // namespace platform
