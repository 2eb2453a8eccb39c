// Showing numbered messages: trimming, centring, the three output modes, a missing file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/install_directory.h"
#include "config/message_file.h"
#include "program/program.h"
#include "screen/text_screen.h"
#include "support/rig.h"

namespace {

using config::MSG_IN_WINDOW;
using config::MSG_TO_CONSOLE;
using config::MSG_TO_STDOUT;

// A message file of 82-byte records; numbers not given are blank.
std::string message_file(const std::map<int, std::string>& texts, int count = 10) {
    // Each text is cut or blank-padded to 80 bytes and followed by CRLF. Numbers 1 to count
    // without a text become blank records.
    std::string file;
    for (int n = 1; n <= count; ++n) {
        std::string record = texts.count(n) ? texts.at(n) : "";
        record.resize(80, ' ');
        file += record + "\r\n";
    }
    return file;
}

// An empty file string leaves the message file missing. Window row 11 plus message row 9 puts
// window messages on screen row 20. That row is pre-filled with dots in attribute 0x07, so exactly
// the span each message writes shows.
struct Messages {
    explicit Messages(const std::string& file) {
        if (!file.empty()) rig.write_file("c/dravimol/dravimol.msg", file);
        config::set_slot(rig.program.config.files.msg_path, "c:\\dravimol\\dravimol.msg");
        rig.program.popup.win_row = 11;
        rig.program.screen.text_attr = 0x1F;
        screen::put_text(rig.program, std::string(80, '.').c_str(), 0x07, 20, 0);
    }
    rig::Rig rig{rig::Drive::empty};
};

// The expected screen row: dots with the text written over them from the given column.
std::string dots_with(int column, const std::string& text) {
    std::string row(80, '.');
    row.replace(static_cast<std::size_t>(column), text.size(), text);
    return row;
}

// The message is trimmed, then centred by starting half its length before the column, or at column
// 1 when that would fall further left. "Not found" is 9 characters, so it starts at 40 - 4 = 36. "
// abcd" becomes " abcd ", 6 characters, starting at 37.
TEST(ShowMessage, InTheWindowCentresOnTheColumnOrStartsThere) {
    struct Case {
        std::string record;
        int col;
        int start;  // window column of the first character
        std::string shown;
    };
    const std::string long_text = "L" + std::string(77, 'x') + "R";
    const Case cases[] = {
        // clang-format off
        {"Not found", 40, 36, "Not found"},        // 9 characters: 40 - 4
        {" abcd", 40, 37, " abcd "},               // leading blank keeps one trailing blank
        {"", 40, 40, " "},                         // blanks only: one blank
        {long_text, 40, 1, long_text},             // 79 characters fill columns 1 to 79
        {" " + long_text.substr(1), 40, 1, " " + long_text.substr(1)},  // no room for a trailing blank
        {"hello", 1, 1, "hello"},                  // column 1: always from column 1
        {"x", 1, 1, "x"},
        {"ab cd  ", 3, 1, "ab cd"},                // H = 2 is not below column 3 - 1
    };
    // clang-format on
    for (const Case& c : cases) {
        Messages m(message_file({{4, c.record}}));
        // A shown message returns 0.
        EXPECT_EQ(config::show_message(m.rig.program, 4, 9, static_cast<std::int16_t>(c.col), MSG_IN_WINDOW, 0), 0);
        EXPECT_EQ(m.rig.row(20), dots_with(c.start, c.shown)) << '"' << c.record << "\" col " << c.col;
        // The message takes text_attr, and the cell after it keeps the dots' 0x07.
        EXPECT_EQ(m.rig.attr_at(20, c.start), 0x1F);
        EXPECT_EQ(m.rig.attr_at(20, c.start + static_cast<int>(c.shown.size())), 0x07);
    }
}

// The last argument is the count of line breaks after the text. Message 57 gets none, so the key
// name follows it on the same line; message 60 gets three.
TEST(ShowMessage, ToStandardOutputWithItsLineBreaks) {
    Messages m(message_file({{57, " To look up a word please press"}, {60, "Banner"}}, 101));
    EXPECT_EQ(config::show_message(m.rig.program, 57, 0, 0, MSG_TO_STDOUT, 0), 0);
    m.rig.pc.write_stdout("Alt+F1");
    EXPECT_EQ(config::show_message(m.rig.program, 60, 0, 0, MSG_TO_STDOUT, 3), 0);
    EXPECT_EQ(m.rig.stdout_text(), " To look up a word please press Alt+F1Banner\n\n\n");
}

// Percent signs and conversion letters reach row 0 unchanged, and nothing goes to standard output.
TEST(ShowMessage, ToTheConsoleAsPlainTextNeverAsAFormat) {
    Messages m(message_file({{58, "100% sure: %s %n %d %%"}}, 101));
    EXPECT_EQ(config::show_message(m.rig.program, 58, 0, 0, MSG_TO_CONSOLE, 2), 0);
    EXPECT_EQ(m.rig.row(0).substr(0, 22), "100% sure: %s %n %d %%");
    EXPECT_EQ(m.rig.stdout_text(), "");
}

// A record cut by the end of the file shows its five bytes trimmed to "cut". Records 7 and 0 show
// nothing and still return 0. All three add their one line break, giving three.
TEST(ShowMessage, RecordsPastOrAcrossTheEndOfTheFile) {
    std::string file = message_file({{2, "whole"}}, 2) + std::string("cut  ");  // record 3: five bytes
    Messages m(file);
    EXPECT_EQ(config::show_message(m.rig.program, 3, 0, 0, MSG_TO_STDOUT, 1), 0);
    EXPECT_EQ(config::show_message(m.rig.program, 7, 0, 0, MSG_TO_STDOUT, 1), 0);
    EXPECT_EQ(config::show_message(m.rig.program, 0, 0, 0, MSG_TO_STDOUT, 1), 0);
    EXPECT_EQ(m.rig.stdout_text(), "cut\n\n\n");
}

// A missing file returns -1 in every mode and draws nothing. Only the standard-output mode still
// writes its two line breaks.
TEST(ShowMessage, AMissingFileShowsNothingButTheLineBreaks) {
    for (std::int16_t mode : {MSG_IN_WINDOW, MSG_TO_STDOUT, MSG_TO_CONSOLE}) {
        Messages m("");
        EXPECT_EQ(config::show_message(m.rig.program, 4, 9, 40, mode, 2), -1) << mode;
        EXPECT_EQ(m.rig.row(20), std::string(80, '.')) << mode;
        EXPECT_EQ(m.rig.row(0), std::string(80, ' ')) << mode;
        EXPECT_EQ(m.rig.stdout_text(), mode == MSG_TO_STDOUT ? "\n\n" : "") << mode;
        EXPECT_EQ(m.rig.pc.dos().open_count(), 0);
    }
}

// Thirty showings leave no file open: each call closes what it opened.
TEST(ShowMessage, ClosesTheFileEveryTime) {
    Messages m(message_file({{4, "Esc Quit"}}));
    for (int i = 0; i < 30; ++i) config::show_message(m.rig.program, 4, 12, 1, MSG_IN_WINDOW, 0);
    EXPECT_EQ(m.rig.pc.dos().open_count(), 0);
}

}  // namespace
