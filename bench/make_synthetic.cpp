// Writes a synthetic bilingual word list as tab-separated UTF-8 text: one line per
// headword, the headword, a tab and its translation. The headwords are distinct,
// lower-case, 8 to 13 letters, and come out in a scrambled order, so an importer has
// to sort them. The same count always gives the same text.
//
//   make_synthetic COUNT > words.tsv
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Consonant-vowel syllables: a fixed number of them spells every number only one way.
constexpr const char* SYLLABLES[32] = {
    "ba", "be", "bi", "bo", "da", "de", "di", "do", "fa", "fe", "fi", "fo", "ka", "ke", "ki", "ko",
    "la", "le", "li", "lo", "ma", "me", "mi", "mo", "na", "ne", "ni", "no", "ra", "re", "ri", "ro",
};
constexpr const char* ENDINGS[4] = {"", "s", "ing", "ation"};
constexpr const char* MEANINGS[16] = {
    "house", "river", "stone", "light", "bread", "water", "field", "night",
    "green", "small", "quick", "cold",  "warm",  "old",   "new",   "high",
};
constexpr int DIGITS = 4;  // 32^4 = 2^20 distinct stems
constexpr std::uint32_t STEMS = 1u << 20;

// A bijection on 0 .. 2^20-1 that scatters consecutive numbers.
std::uint32_t scramble(std::uint32_t i) { return (i * 0x9E3779B1u + 0x5bd1e995u) & (STEMS - 1); }

std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

// The headword of number i: four syllables spelling a scrambled i, then an ending.
std::string headword(std::uint32_t i) {
    std::uint32_t stem = scramble(i);
    std::string word;
    for (int d = 0; d < DIGITS; ++d) {
        word += SYLLABLES[stem & 31];
        stem >>= 5;
    }
    return word + ENDINGS[mix(i) & 3];
}

// A short translation: one or two meaning words, sometimes with a number.
std::string translation(std::uint32_t i) {
    std::uint32_t h = mix(i ^ 0xA5A5A5A5u);
    std::string text = MEANINGS[h & 15];
    if (h & 0x100) text += std::string(" ") + MEANINGS[(h >> 4) & 15];
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_synthetic COUNT\n");
        return 2;
    }
    long count = std::strtol(argv[1], nullptr, 10);
    if (count <= 0 || count > static_cast<long>(STEMS)) {
        std::fprintf(stderr, "make_synthetic: COUNT must be 1 to %u\n", STEMS);
        return 2;
    }
    std::string line;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
        line = headword(i);
        line += '\t';
        line += translation(i);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}
