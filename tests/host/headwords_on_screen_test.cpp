// Every headword of the six delivered dictionaries, written as UTF-8 on the shell's
// screen, reaches display memory as the very codes the import stores for it: the
// import's letter table and the host's reading of the screen (libvterm's cells, the
// glyphs of the loaded font, the national letters of croeng) never disagree, so a
// word on the screen is always found. The headwords come from the FreeDict sources
// through the import's own reader, as the build imports them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary_identity.h"
#include "encoding/r_set_map.h"
#include "host/code_map.h"
#include "host/screen_sync.h"
#include "host/virtual_screen.h"
#include "import/sources.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

constexpr const char* FREEDICT_FOLDER = "/usr/share/dictd/";

struct Delivered {
    const char* name;  // the delivered dictionary
    const char* pair;  // its FreeDict source
    dict_import::SourceRepairs repairs;
    bool reversed;     // its headwords are the source's translations
    const char* font;  // the character file loaded while it is active, or nullptr
    bool stored_set;   // the screen shows the stored Cyrillic set (character set 1)
};

void PrintTo(const Delivered& d, std::ostream* os) { *os << d.name << (d.font ? std::string(" ") + d.font : ""); }

// As tools/dictionaries.cmake imports them; ruseng under both of its character sets.
const Delivered DELIVERED[] = {
    // name     source     repairs                       reversed font                         stored set
    {"daneng", "dan-eng", {}, false, nullptr, false},
    {"engspa", "eng-spa", {.drop_cut_phrases = true}, false, nullptr, false},
    {"gereng", "deu-eng", {}, false, nullptr, false},
    {"poreng", "por-eng", {}, false, nullptr, false},
    {"croeng", "hrv-eng", {.headwords_cut_at = 50}, false, nullptr, false},
    {"ruseng", "eng-rus", {}, true, "c:\\dravimol\\ruseng.rch", false},
    {"ruseng", "eng-rus", {}, true, "c:\\dravimol\\ruseng.cch", true},
};

struct Headword {
    std::string utf8;    // as the source writes it
    std::string stored;  // as the import stores it, in the screen's character set
};

// The headwords of a delivered dictionary: its source read by the import's reader.
std::vector<Headword> source_headwords(const Delivered& d) {
    dict_import::EntryCollector collector(dictionary::identity_of(d.name).charset, false);
    std::vector<Headword> words;
    collector.watch([&](std::string_view utf8, std::string_view converted, bool headword) {
        if (headword == d.reversed) return;
        std::string stored(converted);
        if (d.stored_set)
            for (char& c : stored) c = static_cast<char>(encoding::r_set_to_stored(static_cast<std::uint8_t>(c)));
        words.push_back({std::string(utf8), stored});
    });
    dict_import::read_dictd(std::string(FREEDICT_FOLDER) + "freedict-" + d.pair + ".index", collector, d.repairs);
    return words;
}

std::string hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    for (char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(c));
        out += buffer;
    }
    return out;
}

// The shell's screen and display memory, kept in step by the host's own code.
class ShellScreen {
public:
    explicit ShellScreen(const Delivered& d)
        : national_(dictionary::identity_of(d.name).language_id == dictionary::LANG_CROENG) {
        if (d.font) screen::load_font(rig_.program, screen::FONT_CHARACTERS, d.font);
    }

    // Writes the words from the top, each from column 0 of a row of its own, and
    // returns how many fitted on the screen.
    std::size_t write(const std::vector<Headword>& words, std::size_t first) {
        std::string bytes = "\x1b[H\x1b[2J";
        int row = 0;
        std::size_t n = first;
        rows_.clear();
        for (; n < words.size(); ++n) {
            int rows = static_cast<int>(words[n].stored.size() + terminal::FRAME_COLUMNS) / terminal::FRAME_COLUMNS;
            if (row + rows > terminal::FRAME_ROWS) break;
            bytes += "\x1b[" + std::to_string(row + 1) + ";1H" + words[n].utf8;
            rows_.push_back(row);
            row += rows;
        }
        child_.feed(bytes);
        sync_.to_video(child_.frame(), child_.cursor(), rig_.pc);
        return n - first;
    }

    // The codes display memory holds from column 0 of the k-th word's row on.
    std::string codes(std::size_t k, std::size_t count) const {
        auto page = rig_.pc.video_page();
        std::string out;
        std::size_t at = static_cast<std::size_t>(rows_[k] * terminal::FRAME_COLUMNS);
        for (std::size_t i = 0; i < count && at + i < page.size() / 2; ++i)
            out += static_cast<char>(page[2 * (at + i)]);
        return out;
    }

private:
    bool national_;
    rig::Rig rig_;
    host::VirtualScreen child_;
    host::CodeMap codes_{rig_.pc.characters, [this] { return national_; }};
    host::ScreenSync sync_{codes_};
    std::vector<int> rows_;
};

class HeadwordsOnScreen : public testing::TestWithParam<Delivered> {};

TEST_P(HeadwordsOnScreen, ReadBackAsTheImportStoredThem) {
    const Delivered& d = GetParam();
    if (!std::filesystem::exists(std::string(FREEDICT_FOLDER) + "freedict-" + d.pair + ".index"))
        GTEST_SKIP() << "FreeDict " << d.pair << " is not installed (scripts/setup installs it)";
    std::vector<Headword> words = source_headwords(d);
    ASSERT_FALSE(words.empty());

    ShellScreen screen(d);
    std::size_t disagreements = 0;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t written = screen.write(words, first);
        for (std::size_t k = 0; k < written; ++k) {
            const Headword& word = words[first + k];
            // The word's cells, and the blank after it: a character of two cells shows there.
            std::string read = screen.codes(k, word.stored.size() + 1);
            if (read == word.stored + ' ' || read == word.stored) continue;
            if (++disagreements <= 10)
                ADD_FAILURE() << '"' << word.utf8 << "\": stored " << hex(word.stored) << "but the screen holds "
                              << hex(read);
        }
        first += written;
    }
    EXPECT_EQ(disagreements, 0u) << "of " << words.size() << " headwords of " << d.name;
    std::printf("%s: %zu headwords, %zu read otherwise from the screen\n", d.name, words.size(), disagreements);
}

INSTANTIATE_TEST_SUITE_P(Delivered, HeadwordsOnScreen, testing::ValuesIn(DELIVERED),
                         [](const testing::TestParamInfo<Delivered>& param_info) {
                             const Delivered& d = param_info.param;
                             return std::string(d.name) + (d.stored_set ? "_StoredSet" : "");
                         });

}  // namespace
