// The driver's command language, one command a line. docs/driver.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace kestrane {

class Driver;

/// Gives the command's answer as one line of JSON, or nothing. Throws `std::invalid_argument` for a bad command.
std::string run_command(Driver& driver, std::string_view line);

/// Runs every line, or until the game quits, and drops the answers.
void run_script(Driver& driver, std::string_view script);

}  // namespace kestrane
