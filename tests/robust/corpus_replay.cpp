// Replays the committed corpus of one fuzz target through the target itself,
// built without libFuzzer: every input the fuzzers found interesting is run
// again in every test run. A broken promise fails the test naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace velmaro::fuzz {
namespace {

// The corpus directory, which the test's environment names.
std::filesystem::path CorpusDirectory() {
    const char* Directory = std::getenv("VELMARO_CORPUS_DIR");
    return Directory != nullptr ? Directory : "";
}

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> Files;
    if (CorpusDirectory().empty() || !std::filesystem::is_directory(CorpusDirectory())) return Files;
    for (const auto& Entry : std::filesystem::directory_iterator(CorpusDirectory())) {
        if (Entry.is_regular_file()) Files.push_back(Entry.path());
    }
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::vector<uint8_t> Contents(const std::filesystem::path& File) {
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

TEST(CorpusReplay, EveryInputKeepsTheCalendarsPromises) {
    FailureHandler() = [](const std::string& Message) { throw FuzzCheckFailure{Message}; };
    const std::vector<std::filesystem::path> Files = CorpusFiles();
    ASSERT_FALSE(Files.empty()) << "no corpus in \"" << CorpusDirectory().string()
                                << "\" (VELMARO_CORPUS_DIR names a target's corpus)";
    for (const std::filesystem::path& File : Files) {
        const std::vector<uint8_t> Input = Contents(File);
        try {
            LLVMFuzzerTestOneInput(Input.data(), Input.size());
        } catch (const FuzzCheckFailure& Failure) {
            ADD_FAILURE() << File.filename().string() << ": " << Failure.Message;
        } catch (const std::exception& Error) {
            ADD_FAILURE() << File.filename().string() << ": exception " << Error.what();
        }
    }
    FailureHandler() = nullptr;
}

}  // namespace
}  // namespace velmaro::fuzz
