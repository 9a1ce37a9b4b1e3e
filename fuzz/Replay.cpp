// Stands in for libFuzzer's main: runs a fuzzer once on every file of a folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Hands the bytes of each entry in the given folder to the fuzzer linked in, and fails if the
// folder is missing or empty, so that a replay of nothing does not pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int count, char** arguments) {
    if (count != 2 || !std::filesystem::is_directory(arguments[1]) || std::filesystem::is_empty(arguments[1])) {
        std::cerr << "Give a folder that holds inputs.\n";
        return 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) {
        // Flushed before the run, so that if the fuzzer aborts, the last name printed is the input
        // that did it.
        std::cout << entry.path().filename().string() << std::endl;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
