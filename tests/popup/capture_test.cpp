// The word at the cursor read from display memory: the word, its start column, the
// erase counts, the punctuation around it and its highlight, on a colour and on a
// monochrome display.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "dictionary/dictionary_identity.h"
#include "pc/bios_calls.h"
#include "popup/capture.h"
#include "screen/text_screen.h"
#include "support/rig.h"

namespace {

// How the program is set up: the working mode, the Russian character set, the
// Croatian dictionary (whose national codes are letters).
enum class Setting { plain, automatic, cp866, cyrillic_own, croatian };

struct CaptureCase {
    const char* name;
    int row;
    std::string text;  // written from column 0
    int cursor_col;
    std::string next_text;  // written from column 0 of the next row, or just past the screen
    Setting setting;

    bool found;
    std::string word;
    int start_col;
    int erase_left, erase_right;
    std::string punct;
    int punct_follows;  // and skip_count
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

std::string alphabet_run(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

const std::string RUN = alphabet_run(80);
const std::string EDGE = std::string(76, ' ') + "edge";               // a word in columns 76 to 79
const std::string RUN_40 = std::string(40, ' ') + RUN.substr(0, 40);  // letters in columns 40 to 79

using enum Setting;

// clang-format off
const CaptureCase CASES[] = {
    // name                           row text               cursor next      setting
    //                                found  word               start left right punct follows
    {"CursorInsideWord",              5, "The quick fox",    5,     "",       plain,
                                      true,  "quick",           4,    1,   4,    "",   0},
    {"CursorOnFirstLetter",           5, "The quick fox",    4,     "",       plain,
                                      true,  "quick",           4,    0,   5,    "",   0},
    {"CursorOnLastLetter",            5, "The quick fox",    8,     "",       plain,
                                      true,  "quick",           4,    4,   1,    "",   0},
    {"CursorOnBlankAfterWord",        5, "The quick fox",    9,     "",       plain,
                                      true,  "quick",           4,    5,   0,    "",   0},
    {"CursorOnBlankAfterFullStop",    5, "The quick. Fox",   10,    "",       plain,
                                      true,  "quick",           4,    6,   0,    ".",  1},
    {"CursorOnFullStopAfterWord",     5, "The quick. Fox",   9,     "",       plain,
                                      true,  "quick",           4,    5,   0,    "",   1},
    {"CursorOnBlankBetweenBlanks",    5, "The quick  fox",   10,    "",       plain,
                                      false, "",                9,    0,   0,    "",   0},
    {"WordInColumnZero",              0, "quick fox",        2,     "",       plain,
                                      true,  "quick",           0,    2,   3,    "",   0},
    // The backward scan stops after 77 steps; the word is the 76 letters after that.
    {"RunLongerThanWordMax",          5, RUN,                79,    "",       plain,
                                      true,  RUN.substr(3, 76), 3,    76,  0,    "",   0},
    // The copy stops at column 79; the letters on the next row are not part of the word.
    {"LettersRunPastColumn79",        5, RUN_40,             50,    "more",   plain,
                                      true,  RUN.substr(0, 40), 40,   10,  30,   "",   0},
    {"PunctuationOnNextRowFollows",   5, EDGE,               77,    ", then", plain,
                                      true,  "edge",            76,   1,   3,    "",   1},
    {"NothingFollowsTheLastRow",      24, EDGE,              79,    ",",      plain,
                                      true,  "edge",            76,   3,   1,    "",   0},
    // The Space just typed stands left of the cursor.
    {"AutomaticAfterCommaAndSpace",   5, "The quick, ",      11,    "",       automatic,
                                      true,  "quick",           4,    6,   0,    ",",  1},
    {"ApostropheIsALetterInCp866",    5, "don't stop",       4,     "",       cp866,
                                      true,  "don't",           0,    4,   1,    "",   0},
    {"ApostropheEndsAWordElsewhere",  5, "don't stop",       4,     "",       cyrillic_own,
                                      true,  "t",               4,    0,   1,    "",   0},
    {"Code8EIsNoLetterInCp866",       5, "ab\x8E" "cd",      4,     "",       cp866,
                                      true,  "cd",              3,    1,   1,    "",   0},
    {"Code8EIsALetterElsewhere",      5, "ab\x8E" "cd",      4,     "",       plain,
                                      true,  "ab\x8E" "cd",     0,    4,   1,    "",   0},
    // kuća and kuć in the Croatian national code.
    {"NationalCodesAreLettersUnderCroeng", 5, "ku}a {uma",   4,     "",       croatian,
                                      true,  "ku}a",            0,    4,   0,    "",   0},
    {"NationalCodesEndAWordElsewhere", 5, "ku}a {uma",       4,     "",       plain,
                                      true,  "a",               3,    1,   0,    "",   0},
    {"ANationalCodeLastIsNoPunctuation", 5, "ku} x",         3,     "",       croatian,
                                      true,  "ku}",             0,    3,   0,    "",   0},
};
// clang-format on

class Capture : public testing::TestWithParam<std::tuple<CaptureCase, std::uint8_t>> {
protected:
    // Writes text straight into the active display memory from (row, 0); a row past
    // the screen lands just behind the page.
    void write_row(int row, const std::string& text) {
        std::uint32_t base = rig.pc.video_segment() * 16u + static_cast<std::uint32_t>(row) * 160u;
        for (std::size_t i = 0; i < text.size(); ++i)
            rig.pc.memory.write_byte(base + static_cast<std::uint32_t>(i) * 2, static_cast<std::uint8_t>(text[i]));
    }

    rig::Rig rig{rig::Drive::empty};
};

TEST_P(Capture, FindsTheWordAndTheCountsThatEraseIt) {
    const auto& [c, video_mode] = GetParam();
    rig.pc.set_video_mode(video_mode);
    screen::set_colours(rig.program);
    rig.program.config.auto_mode = c.setting == automatic;
    rig.program.config.cyrillic_set = c.setting == cp866 ? 2 : c.setting == cyrillic_own ? 1 : 0;
    rig.program.config.language_id = c.setting == croatian ? dictionary::LANG_CROENG : dictionary::LANG_DANENG;
    write_row(c.row, c.text);
    write_row(c.row + 1, c.next_text);
    pc::bios::set_cursor(rig.pc, c.row, c.cursor_col, 0);

    popup::WordBuffer word{};
    popup::PunctBuffer punct{};
    std::int16_t start_col = -1;
    const bool found = popup::capture_word(rig.program, word, start_col, punct);

    const popup::Pump& pump = rig.program.popup.pump;
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(std::string(word.data()), c.word);
    EXPECT_EQ(start_col, c.start_col);
    EXPECT_EQ(pump.erase_left, c.erase_left);
    EXPECT_EQ(pump.erase_right, c.erase_right);
    EXPECT_EQ(std::string(punct.data()), c.punct);
    EXPECT_EQ(pump.punct_follows, c.punct_follows);
    EXPECT_EQ(pump.skip_count, c.punct_follows);

    // Outside automatic mode the word's cells, and only they, take the highlight.
    const int word_end = c.start_col + static_cast<int>(c.word.size());
    for (int col = 0; col < pc::SCREEN_COLUMNS; ++col) {
        const bool in_word = c.setting != automatic && col >= c.start_col && col < word_end;
        EXPECT_EQ(rig.attr_at(c.row, col), in_word ? rig.program.screen.bar_attr : 0x07) << "column " << col;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Capture,
                         testing::Combine(testing::ValuesIn(CASES),
                                          testing::Values(pc::COLOUR_TEXT_MODE, pc::MONO_VIDEO_MODE)),
                         [](const testing::TestParamInfo<Capture::ParamType>& param_info) {
                             const bool mono = std::get<1>(param_info.param) == pc::MONO_VIDEO_MODE;
                             return std::string(std::get<0>(param_info.param).name) + (mono ? "_Mono" : "_Colour");
                         });

}  // namespace
