// Reading one line of the script.
#include "rig/script_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "pc/bios_data.h"

namespace script_rig {
namespace {

// A tick count beyond this is taken for a slip of the keyboard: an hour of the PC's time.
constexpr int MAX_TICKS = 65536;

// Strips blanks and tabs from both ends; all-blank text gives an empty view, which callers read as
// no argument.
std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole number from low to high, or nothing.
std::optional<int> number_in(std::string_view text, int low, int high) {
    int value = 0;
    // from_chars takes no leading blanks or plus sign, and the end check turns away trailing text
    // such as "5x". Overflow comes back as an error, so huge numbers also give nothing. "-1"
    // parses but falls below low.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// One line taken apart: the command word and what follows the blank after it.
struct Line {
    int number;
    std::string_view word;
    std::string_view rest;

    // Never returns: callers use it in place of a return, and every script error raised here
    // carries this line's number and EXIT_BAD_SCRIPT.
    [[noreturn]] void fail(const std::string& what) const { throw ScriptError{number, what, EXIT_BAD_SCRIPT}; }
    std::string_view argument() const { return trimmed(rest); }
    void expect_no_argument() const {
        if (!argument().empty()) fail(std::string(word) + " takes no argument");
    }
    std::string_view required_argument(const char* what) const {
        if (argument().empty()) fail(std::string(word) + " needs " + what);
        return argument();
    }
};

// key_steps and type_steps report bad text by std::invalid_argument; it becomes a script error at
// this line. The end of the function is never reached, since fail does not return.
Command parse_keys(const Line& line, std::vector<Step> (*steps)(std::string_view), std::string_view text) {
    try {
        return command::Keys{steps(text)};
    } catch (const std::invalid_argument& e) {
        line.fail(e.what());
    }
}

Command parse_key(const Line& line) { return parse_keys(line, key_steps, line.required_argument("a key name")); }
// type takes rest untrimmed, so blanks at either end are typed as keys. Only the first blank
// splits the line, so "type  a" types a blank and then "a".
Command parse_type(const Line& line) { return parse_keys(line, type_steps, line.rest); }

Command parse_tick(const Line& line) {
    // "tick" alone gives one tick. "tick 0" is accepted and gives no events, so the next line is
    // read at once.
    if (line.argument().empty()) return command::Ticks{1};
    auto count = number_in(line.argument(), 0, MAX_TICKS);
    if (!count) line.fail("tick takes a count from 0 to " + std::to_string(MAX_TICKS));
    return command::Ticks{*count};
}

Command parse_attrs(const Line& line) {
    // "attrs 24" is the last row on a 25-row screen; "attrs 25" fails.
    auto row = number_in(line.required_argument("a row"), 0, pc::SCREEN_ROWS - 1);
    if (!row) line.fail("attrs takes a row from 0 to " + std::to_string(pc::SCREEN_ROWS - 1));
    return command::Attrs{*row};
}

// The name is trimmed at both ends but may hold blanks inside.
Command parse_shot(const Line& line) { return command::Shot{std::string(line.required_argument("a file name"))}; }

template <typename Plain>
Command parse_plain(const Line& line) {
    line.expect_no_argument();
    return Plain{};
}

struct CommandWord {
    std::string_view word;
    Command (*parse)(const Line&);
};

// clang-format off
constexpr std::array<CommandWord, 8> COMMAND_WORDS = {{
    //  word      parser
    {"key",    parse_key},
    {"type",   parse_type},
    {"tick",   parse_tick},
    {"screen", parse_plain<command::Screen>},
    {"attrs",  parse_attrs},
    {"cursor", parse_plain<command::Cursor>},
    {"app",    parse_plain<command::App>},
    {"shot",   parse_shot},
}};
// clang-format on
static_assert(COMMAND_WORDS.size() == 8);

}  // namespace

std::optional<Command> parse_command(std::string_view text, int line_number) {
    // Drops the carriage return of a line ending in CR LF.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // The min keeps an all-blank line from passing npos, which leaves it empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.empty() || text.front() == '#') return std::nullopt;
    // Only a space ends the word. A tab stays part of it, so "tick\t3" is an unknown command.
    std::size_t blank = text.find(' ');
    Line line{line_number, text.substr(0, blank),
              blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1)};
    for (const CommandWord& c : COMMAND_WORDS)
        if (c.word == line.word) return c.parse(line);
    line.fail("unknown command '" + std::string(line.word) + "'");
}

}  // namespace script_rig
