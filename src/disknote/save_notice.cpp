// The T command: the prompt, the file name, and the write through DOS.
#include "disknote/save_notice.h"

#include "disknote/notice_drawing.h"
#include "pc/bios_calls.h"
#include "pc/dos_console.h"

namespace disknote {
namespace {

// Blank, so the typing starts at row 5, column 9.
const std::string PROMPT = std::string(53, ' ') + "\r\n" + std::string(50, ' ') + "\r\n\n" + std::string(9, ' ') + "$";

constexpr int PROMPT_ROW = 2;

std::string typed_name(const Disknote& d) {
    std::string name;
    for (std::size_t i = 2; i < d.name_buffer.size() && d.name_buffer[i] != 0; ++i)
        name += static_cast<char>(d.name_buffer[i]);
    return name;
}

pc::FileHandle create_or_open(pc::DosFiles& files, const std::string& path) {
    pc::FileHandle handle = files.create(path);  // INT 21h function 3Ch, attribute 0
    if (handle == pc::INVALID_HANDLE) handle = files.open(path, pc::OpenMode::read_write);  // function 3Dh, mode 2
    return handle;
}

}  // namespace

std::optional<std::string> dos_path_of(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string_view::npos)
        return std::nullopt;
    return std::string{FILE_DRIVE, ':', '\\'} + std::string(name);
}

void save_notice(Disknote& d) {
    draw_banner(d);
    pc::bios::set_cursor(d.pc, PROMPT_ROW, 0, 0);
    pc::dos::print_string(d.pc, PROMPT);
    d.name_buffer[0] = NAME_ROOM;
    pc::dos::buffered_input(d.pc, d.name_buffer);
    std::uint8_t count = d.name_buffer[1];
    if (count < 2) return;
    d.name_buffer[2 + std::size_t{count}] = 0;  // in place of the CR

    auto path = dos_path_of(typed_name(d));
    if (!path) return;
    pc::DosFiles& files = d.pc.dos();
    pc::FileHandle handle = create_or_open(files, *path);
    if (handle == pc::INVALID_HANDLE) return;
    auto text = d.notice.text();
    files.write(handle, text.data(), static_cast<std::int32_t>(text.size()));  // function 40h
    files.close(handle);                                                       // function 3Eh
}

}  // namespace disknote
