#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondrima {

// Outside programs as independent judges. Native build only: call these from tests in a posix/ folder.

struct ProgramResult {
    int exitCode = 0;    ///< -1 if a signal ended the program.
    std::string output;  ///< Its standard output. Its standard error is the test's.
};

/// Runs `command[0]`, found through PATH, with the rest as its arguments. No shell is involved. Throws if it cannot be
/// started.
ProgramResult RunProgram(const std::vector<std::string>& command, std::string_view input = {});

/// The output of a program that must succeed; otherwise the test fails.
std::string OutputOf(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace ondrima
