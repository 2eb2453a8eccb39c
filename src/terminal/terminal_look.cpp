// The cursor style and the title as the bytes xterm and its kin take.
#include "terminal/terminal_look.h"

#include "encoding/utf8.h"
#include "pc/code_page_437.h"

namespace terminal {
namespace {

constexpr std::size_t LONGEST_TITLE = 512;  // bytes: more is no title anyone reads

// A title fit to be written inside an OSC string: no control character can end it
// early or start another sequence.
std::string printable_title(std::string_view title) {
    std::string out;
    char32_t ch = 0;
    for (std::size_t at = 0; encoding::next_code_point(title, at, ch) && out.size() < LONGEST_TITLE;) {
        if (encoding::is_control_character(ch)) continue;
        pc::append_utf8(out, ch);
    }
    return out;
}

}  // namespace

std::string look_change(const TerminalLook& from, const TerminalLook& to) {
    std::string out;
    if (to.cursor_style != from.cursor_style) out += "\x1b[" + std::to_string(to.cursor_style) + " q";
    if (to.title != from.title) out += "\x1b]2;" + printable_title(to.title) + "\x1b\\";
    return out;
}

}  // namespace terminal
