// Fetching a numbered message and showing it.
#include "config/message_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "config/config_state.h"
#include "pc/bios_calls.h"
#include "popup/popup_state.h"
#include "program/machine.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace config {
namespace {

// Reads the record's 79 bytes; the bytes read, 0 when the record lies past the end.
std::int32_t read_record(pc::DosFiles& dos, pc::FileHandle file, std::int16_t number, MessageText& text) {
    std::int32_t offset = (std::int32_t{number} - 1) * MESSAGE_RECORD_SIZE;
    if (offset < 0 || dos.seek(file, offset) != offset) return 0;
    return dos.read(file, text.data(), MESSAGE_TEXT_LEN);
}

// Cuts the trailing blanks of the bytes read. A text that begins with a blank keeps
// one trailing blank; a text of blanks only becomes one blank.
void trim_message(MessageText& text, std::int32_t count) {
    std::int32_t last = count - 1;
    while (last >= 0 && text[static_cast<std::size_t>(last)] == ' ') --last;
    std::int32_t length = last + 1;
    if (count > 0 && text[0] == ' ') length = std::max<std::int32_t>(1, std::min(last + 2, count));
    text[static_cast<std::size_t>(length)] = '\0';
}

// The first character's window column: centred on col when the text fits left of it.
std::int16_t text_column(std::int16_t col, std::size_t length) {
    auto half = static_cast<std::int16_t>(length / 2);
    return col > half ? static_cast<std::int16_t>(col - half) : col;
}

void show(Program& p, const char* text, std::int16_t row, std::int16_t col, std::int16_t mode, std::int16_t newlines) {
    std::string_view shown(text);
    switch (mode) {
        case MSG_IN_WINDOW:
            screen::put_text(p, text, screen::screen_of(p).text_attr,
                             static_cast<std::int16_t>(popup::popup_of(p).win_row + row),
                             static_cast<std::int16_t>(popup::popup_of(p).win_col + text_column(col, shown.size())));
            break;
        case MSG_TO_STDOUT:
            machine_of(p).write_stdout(shown);
            for (int i = 0; i < newlines; ++i) machine_of(p).write_stdout("\n");
            break;
        case MSG_TO_CONSOLE:
            pc::bios::console_write(machine_of(p), shown);  // plain text: no format sequences
            break;
        default: break;
    }
}

// Reads message number into text; the result of show_message.
std::int16_t fetch(Program& p, std::int16_t number, MessageText& text) {
    pc::DosFiles& dos = machine_of(p).dos();
    pc::FileHandle file = dos.open(slot_text(config_of(p).files.msg_path), pc::OpenMode::read);
    if (file == pc::INVALID_HANDLE) return -1;
    trim_message(text, read_record(dos, file, number, text));
    return dos.close(file) ? 0 : -1;
}

}  // namespace

std::int16_t show_message(Program& p, std::int16_t number, std::int16_t row, std::int16_t col, std::int16_t mode,
                          std::int16_t newlines) {
    MessageText text{};
    std::int16_t result = fetch(p, number, text);
    show(p, text.data(), row, col, mode, newlines);
    return result;
}

MessageText message_text(Program& p, std::int16_t number) {
    MessageText text{};
    fetch(p, number, text);
    return text;
}

}  // namespace config
