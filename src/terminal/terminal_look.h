// What a program sets on its terminal besides the picture: the cursor's style and the
// window's title. A host passes them on to the real terminal; TerminalMode gives the
// terminal its own back when it ends.
#pragma once

#include <string>

namespace terminal {

struct TerminalLook {
    int cursor_style = 0;  // DECSCUSR's number: 0 the terminal's own, 1-6 block, underline, bar
    std::string title;     // empty: none set
    bool operator==(const TerminalLook&) const = default;
};

// The bytes that change the real terminal's look from `from` to `to`. A title keeps
// only its printable characters.
std::string look_change(const TerminalLook& from, const TerminalLook& to);

}  // namespace terminal
