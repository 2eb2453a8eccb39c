// Throughput of the child's screen: text lines as `cat` of a large file sends them
// through a terminal (CR LF line ends), fed in the chunks a pseudo-terminal read gives,
// so nearly every line scrolls the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "host/virtual_screen.h"

namespace {

constexpr std::size_t TEXT_BYTES = 50u << 20;
constexpr std::size_t CHUNK = 64 * 1024;

// Lines of 20 to 79 characters, words and numbers, some coloured.
std::string text_lines(std::size_t bytes) {
    static const char* const WORDS[] = {"the", "house", "dictionary", "translation", "word", "Haus", "und", "42"};
    std::string text;
    text.reserve(bytes + 100);
    for (std::size_t line = 0; text.size() < bytes; ++line) {
        std::size_t length = 20 + line * 7 % 60;
        std::size_t start = text.size();
        if (line % 10 == 0) text += "\x1b[1;32m";
        for (std::size_t w = line; text.size() - start < length; ++w) {
            text += WORDS[w % std::size(WORDS)];
            text += ' ';
        }
        if (line % 10 == 0) text += "\x1b[0m";
        text += "\r\n";
    }
    return text;
}

void BM_FeedTextLines(benchmark::State& state) {
    static const std::string text = text_lines(TEXT_BYTES);
    for (auto _ : state) {
        host::VirtualScreen screen;
        for (std::size_t at = 0; at < text.size(); at += CHUNK) screen.feed(std::string_view(text).substr(at, CHUNK));
        benchmark::DoNotOptimize(screen.frame());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FeedTextLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
