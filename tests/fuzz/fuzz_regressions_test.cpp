// Every input that once made a fuzzer fail, and the seed corpora, replayed through the
// fuzzers' own entries: none may crash, hang or read outside a buffer (the sanitizers
// of the test build watch).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "character_file_entry.h"
#include "child_screen_entry.h"
#include "dictionary_files_entry.h"
#include "help_file_entry.h"
#include "hot_key_file_entry.h"
#include "message_file_entry.h"
#include "settings_file_entry.h"

namespace {

// The error_code overload makes a missing folder give an empty list rather than throw. Dot files
// are skipped, and sorting fixes the replay order, since directory_iterator's order is
// unspecified.
std::vector<std::filesystem::path> inputs_in(const char* folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// Reads the whole file as raw bytes and hands them to a fuzz entry, which must return 0. The
// default entry is the dictionary-files one, used by the two tests that pass none. SCOPED_TRACE
// names the file in any failure raised inside the entry.
void replay(const std::filesystem::path& file, Entry entry = dictionary_fuzz::run_dictionary_files) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
}

// There may be no kept inputs at all, so an empty regressions folder passes.
TEST(FuzzRegressions, EveryKeptInputRunsCleanly) {
    for (const auto& file : inputs_in(FUZZ_REGRESSIONS_DIR)) replay(file);
}

TEST(FuzzRegressions, EverySeedRunsCleanly) {
    // Because inputs_in hides a missing folder, a misnamed corpus path would replay nothing and
    // pass. This check makes an empty seed list fail.
    auto seeds = inputs_in(FUZZ_CORPUS_DIR);
    EXPECT_FALSE(seeds.empty());
    for (const auto& file : seeds) replay(file);
}

// Every seed of a fuzz entry (there must be some) and every input kept after a failure.
void replay_seeds_and_kept(const char* seeds_folder, const char* kept_folder, Entry entry) {
    // Only the seed folder must be non-empty, and its path is streamed to show which one failed.
    // Seeds are replayed before the kept inputs.
    auto seeds = inputs_in(seeds_folder);
    EXPECT_FALSE(seeds.empty()) << seeds_folder;
    for (const auto& file : seeds) replay(file, entry);
    for (const auto& file : inputs_in(kept_folder)) replay(file, entry);
}

// The folder macros come from the build. Some tests instead join FUZZ_DIR and a subfolder by
// literal string concatenation.
TEST(FuzzRegressions, EveryKeptAndSeedCharacterFileRunsCleanly) {
    replay_seeds_and_kept(CHARACTER_FILE_CORPUS_DIR, CHARACTER_FILE_REGRESSIONS_DIR,
                          character_file_fuzz::run_character_file);
}

TEST(FuzzRegressions, EveryKeptAndSeedHelpFileRunsCleanly) {
    replay_seeds_and_kept(HELP_FILE_CORPUS_DIR, HELP_FILE_REGRESSIONS_DIR, help_file_fuzz::run_help_file);
}

TEST(FuzzRegressions, EveryKeptAndSeedSettingsFileRunsCleanly) {
    replay_seeds_and_kept(FUZZ_DIR "/settings_file_corpus", FUZZ_DIR "/settings_file_regressions",
                          settings_file_fuzz::run_settings_file);
}

TEST(FuzzRegressions, EveryKeptAndSeedMessageFileRunsCleanly) {
    replay_seeds_and_kept(FUZZ_DIR "/message_file_corpus", FUZZ_DIR "/message_file_regressions",
                          message_file_fuzz::run_message_file);
}

TEST(FuzzRegressions, EveryKeptAndSeedHotKeyFileRunsCleanly) {
    replay_seeds_and_kept(FUZZ_DIR "/hot_key_file_corpus", FUZZ_DIR "/hot_key_file_regressions",
                          hot_key_file_fuzz::run_hot_key_file);
}

TEST(FuzzRegressions, EveryKeptAndSeedChildScreenOutputRunsCleanly) {
    replay_seeds_and_kept(CHILD_SCREEN_CORPUS_DIR, CHILD_SCREEN_REGRESSIONS_DIR, child_screen_fuzz::run_child_screen);
}

}  // namespace
