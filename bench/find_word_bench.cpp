// In-process benchmarks on a large dictionary (bench/run passes the synthetic one of
// 1,000,000 headwords): find_word for present and absent words, with the index
// reads each search makes against the bound ceil(log2 n) + 2; and the addition and
// deletion of a word at position 0, which shift the whole index.
//
//   find_word_bench --dir=FOLDER --name=NAME [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "commands.h"
#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary_session.h"
#include "read_counter.h"

namespace {

// Each benchmark cycles through this many sampled words, present or absent.
constexpr int SAMPLE_WORDS = 4096;

// main fills these before any benchmark runs, and the Fixture reads them when it is first built,
// so fixture() must not be called before they are set.
dravimol_dict::Arguments tool_arguments;
std::string dictionary_name;

// The open dictionary and a sample of its words, made once.
struct Fixture {
    dravimol_dict::DictionarySession session{tool_arguments, dictionary_name};
    std::int32_t count = 0;
    std::vector<std::string> present, absent;

    // A dictionary that will not open ends the program with exit code 2, before any benchmark
    // runs.
    Fixture() {
        if (!session.open()) {
            std::fprintf(stderr, "find_word_bench: %s\n", session.error().c_str());
            std::exit(2);
        }
        Program& p = session.program();
        count = dictionary::record_count(p);
        // The fixed seed draws the same sample of words on every run, so results can be compared
        // between runs.
        std::mt19937 random(12345);
        // Positions go from 0 to count - 2, so the last record is never sampled.
        std::uniform_int_distribution<std::int32_t> position(0, count - 2);
        char text[dictionary::WORD_SIZE];
        for (int i = 0; i < SAMPLE_WORDS; ++i) {
            dictionary::read_word(p, position(random), text);
            present.emplace_back(text);
            // Each absent word is a sampled headword with "qz" appended, which is assumed not to
            // be in the dictionary.
            absent.emplace_back(std::string(text) + "qz");
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Index reads are counted as the difference in bench::reads_on("ndx") before and after each
// find_word call; the largest count from any one search is kept, and the total is divided by the
// number of searches.
void search(benchmark::State& state, const std::vector<std::string>& words) {
    Fixture& f = fixture();
    Program& p = f.session.program();
    std::uint64_t searches = 0, max_reads = 0;
    std::uint64_t reads_before = bench::reads_on("ndx");
    std::size_t i = 0;
    for (auto _ : state) {
        std::uint64_t at = bench::reads_on("ndx");
        std::int16_t found = 0;
        benchmark::DoNotOptimize(dictionary::find_word(p, f.count, words[i].c_str(), found));
        max_reads = std::max(max_reads, bench::reads_on("ndx") - at);
        ++searches;
        i = (i + 1) % words.size();
    }
    // For 1,000,000 records, log2 is about 19.93, ceil gives 20, and adding 2 gives a bound of 22
    // reads.
    double bound = std::ceil(std::log2(static_cast<double>(f.count))) + 2;
    state.counters["records"] = f.count;
    state.counters["reads_per_search"] =
        static_cast<double>(bench::reads_on("ndx") - reads_before) / static_cast<double>(searches);
    state.counters["max_reads"] = static_cast<double>(max_reads);
    state.counters["bound"] = bound;
    // A single search that read more than the bound marks the whole benchmark as failed.
    if (static_cast<double>(max_reads) > bound) state.SkipWithError("a search read more records than ceil(log2 n) + 2");
}

void BM_FindWordPresent(benchmark::State& state) { search(state, fixture().present); }
void BM_FindWordAbsent(benchmark::State& state) { search(state, fixture().absent); }

// A word that sorts before every word of the dictionary: it goes to position 0.
const std::string FIRST_WORD = "aaaaa";

void add_first(Program& p) {
    std::string_view translation = "first";
    if (dictionary::add_word(p, FIRST_WORD, {&translation, 1}) != dictionary::ChangeResult::done) std::abort();
}

// Whatever word is at position 0 gets deleted; just after add_first, that word is FIRST_WORD.
void delete_first(Program& p) {
    if (dictionary::delete_word(p, dictionary::word_at(p, 0)) != dictionary::ChangeResult::done) std::abort();
}

// Only the add is timed; the paused delete puts the dictionary back, so every iteration starts
// with the same records.
void BM_AddAtPositionZero(benchmark::State& state) {
    Program& p = fixture().session.program();
    for (auto _ : state) {
        add_first(p);
        state.PauseTiming();
        delete_first(p);
        state.ResumeTiming();
    }
    state.counters["records"] = dictionary::record_count(p);
}

// This mirrors the add benchmark: only the delete is timed, and the add that sets it up is paused.
void BM_DeleteAtPositionZero(benchmark::State& state) {
    Program& p = fixture().session.program();
    for (auto _ : state) {
        state.PauseTiming();
        add_first(p);
        state.ResumeTiming();
        delete_first(p);
    }
    state.counters["records"] = dictionary::record_count(p);
}

BENCHMARK(BM_FindWordPresent);
BENCHMARK(BM_FindWordAbsent);
// A fixed 20 iterations limits how many times the whole index gets shifted.
BENCHMARK(BM_AddAtPositionZero)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DeleteAtPositionZero)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// The --dir= and --name= arguments are taken out, and everything else, argv[0] included, goes on
// to Google Benchmark.
int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::string dir;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dir=", 0) == 0) dir = arg.substr(6);
        else if (arg.rfind("--name=", 0) == 0) dictionary_name = arg.substr(7);
        else rest.push_back(argv[i]);
    }
    if (dir.empty() || dictionary_name.empty()) {
        std::fprintf(stderr, "usage: find_word_bench --dir=FOLDER --name=NAME [benchmark flags]\n");
        return 2;
    }
    // The folder has to be set here, before the benchmarks run, because the session is built on
    // first use from tool_arguments.
    tool_arguments.dir = dir;
    int rest_count = static_cast<int>(rest.size());
    benchmark::Initialize(&rest_count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
