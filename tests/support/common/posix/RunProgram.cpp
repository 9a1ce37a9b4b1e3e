/*
 * Starts a program with its standard input and output redirected to two files in a temporary
 * folder, waits for it to end and reads the second file back. OutputOf adds a test failure for any
 * exit code but 0.
 */
#include "support/common/RunProgram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "base/platform/posix/NativePath.h"
#include "support/common/TemporaryFolder.h"

namespace ondrima {

ProgramResult RunProgram(const std::vector<std::string>& command, std::string_view input) {
    // Files, unlike pipes, cannot fill up and leave both sides waiting.
    const TemporaryFolder folder;
    const std::string inputPath = platform::ToNativePath(folder.Write(u"input", input));
    // Created empty beforehand, because the redirection below opens it without O_CREAT.
    const std::string outputPath = platform::ToNativePath(folder.Write(u"output", {}));

    std::vector<char*> arguments;
    // The pointers borrow from `command`, which outlives the call, and a null must end the array.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, outputPath.c_str(), O_WRONLY, 0);
    pid_t child;
    // The error is the return value, not errno, so it goes into the exception directly.
    const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), command[0]);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read(u"output")};
}

std::string OutputOf(const std::vector<std::string>& command, std::string_view input) {
    ProgramResult result = RunProgram(command, input);
    // The test goes on after this failure, and the caller still gets the output.
    EXPECT_EQ(result.exitCode, 0) << command[0];
    return std::move(result.output);
}

}  // namespace ondrima
