// Arbitrary bytes as the message file, read through the emulated PC's DOS files by the
// message reader and shown in the window, on standard output and on the console.
#include "message_file_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/install_directory.h"
#include "config/message_file.h"
#include "dos_file.h"
#include "drive_root.h"
#include "marked_screen.h"
#include "pc/pc.h"
#include "program/program.h"

namespace message_file_fuzz {
namespace {

using fuzz_support::MARK_ATTR;
using fuzz_support::MARK_CHAR;
using fuzz_support::mark_screen;

constexpr const char* MSG_PATH = "c:\\dravimol\\dravimol.msg";
constexpr std::int16_t WINDOW_ROW = 9;  // the window row and centre column the pop-ups use most
constexpr std::int16_t WINDOW_COL = 40;
constexpr std::int16_t NEWLINES = 2;

[[noreturn]] void fail(const char* what, int number) {
    std::fprintf(stderr, "message file fuzz: %s (message %d)\n", what, number);
    std::abort();
}

// The text of a record as the reader must cut it: 79 bytes at most, trailing blanks
// trimmed (one kept after a leading blank), ending at a zero byte.
std::string expected_text(const std::string& file, std::int16_t number) {
    const std::int64_t offset = (std::int64_t{number} - 1) * config::MESSAGE_RECORD_SIZE;
    if (number < 1 || offset >= static_cast<std::int64_t>(file.size())) return "";
    std::string text = file.substr(static_cast<std::size_t>(offset), config::MESSAGE_TEXT_LEN);
    const std::size_t read = text.size();
    std::size_t length = text.find_last_not_of(' ');
    length = length == std::string::npos ? 0 : length + 1;
    if (text[0] == ' ') length = std::max<std::size_t>(1, std::min(length + 1, read));
    text.resize(length);
    return text.substr(0, text.find('\0'));
}

// The message numbers to show: the program's own range and what lies around the file.
std::vector<std::int16_t> numbers_for(std::size_t size) {
    const auto records = static_cast<std::int16_t>(std::min<std::size_t>(size / config::MESSAGE_RECORD_SIZE, 400));
    auto after_last = [records](int n) { return static_cast<std::int16_t>(records + n); };
    return {1, 58, 101, 400, 401, 0, -1, 32767, -32768, records, after_last(1), after_last(2)};
}

// The text at the window row and nothing changed elsewhere.
void check_window(const pc::Pc& machine, const Program& p, const std::string& text, int number) {
    const int half = static_cast<int>(text.size() / 2);
    const int start = p.popup.win_col + (WINDOW_COL > half ? WINDOW_COL - half : WINDOW_COL);
    const int row = p.popup.win_row + WINDOW_ROW;
    auto cells = machine.video_page();
    for (int r = 0; r < pc::SCREEN_ROWS; ++r)
        for (int c = 0; c < pc::SCREEN_COLUMNS; ++c) {
            const std::size_t at = static_cast<std::size_t>(r * pc::SCREEN_COLUMNS + c) * 2;
            const bool in_text = r == row && c >= start && c < start + static_cast<int>(text.size());
            const auto ch = in_text ? static_cast<std::uint8_t>(text[static_cast<std::size_t>(c - start)]) : MARK_CHAR;
            const auto attr = in_text ? static_cast<std::uint8_t>(p.screen.text_attr) : MARK_ATTR;
            if (cells[at] != ch || cells[at + 1] != attr) fail("the window differs from the text", number);
        }
}

void show_everywhere(pc::Pc& machine, Program& p, const std::string& file, std::int16_t number, std::string& out) {
    const std::string text = expected_text(file, number);
    mark_screen(machine);
    if (config::show_message(p, number, WINDOW_ROW, WINDOW_COL, config::MSG_IN_WINDOW, 0) != 0)
        fail("the window message did not open the file", number);
    check_window(machine, p, text, number);

    out.clear();
    config::show_message(p, number, 0, 0, config::MSG_TO_STDOUT, NEWLINES);
    if (out != text + std::string(NEWLINES, '\n')) fail("standard output differs from the text", number);

    config::show_message(p, number, 0, 0, config::MSG_TO_CONSOLE, 0);
    if (machine.dos().open_count() != 0) fail("the message file stays open", number);
}

}  // namespace

int run_message_file(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::DriveRoot root("dravimol-message-fuzz", "dravimol");
    static pc::Pc machine(root.path());
    static std::string out;
    machine.set_stdout_sink([](std::string_view text) { out += text; });
    const std::string file(reinterpret_cast<const char*>(data), size);
    if (!fuzz_support::write_dos_file(machine, MSG_PATH, data, size)) fail("the message file cannot be made", 0);

    auto program = std::make_unique<Program>(machine);
    config::set_slot(program->config.files.msg_path, MSG_PATH);
    program->popup.win_row = 5;  // the window's top-left corner
    program->popup.win_col = 0;
    for (std::int16_t number : numbers_for(size)) show_everywhere(machine, *program, file, number, out);
    return 0;
}

}  // namespace message_file_fuzz
