// A terminal emulated in memory: the bytes a program writes to its terminal make a
// screen of characters with their styles and PC attributes, with the cursor, the
// alternate screen, the cursor style and title the program set, and the terminal's
// replies (to a device attributes query, say). Built on
// libvterm's state layer into cell arrays of our own, which stays fast when a program
// scrolls a lot. Keys a person presses go in the other direction: the bytes a terminal
// sends for them, in the modes the program asked for (nano wants ESC O C for Right
// once it set application cursor keys).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pc/scan_codes.h"
#include "terminal/terminal_look.h"
#include "terminal/terminal_screen.h"

namespace host {

class VirtualScreen {
public:
    // Blank, in the terminal's default colours; 25 rows of 80 columns unless told.
    explicit VirtualScreen(terminal::TerminalSize size = {terminal::FRAME_ROWS, terminal::FRAME_COLUMNS});
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // What the program wrote to its terminal.
    void feed(std::string_view bytes);

    // Another size, as a terminal resized: a cursor below the new last row takes the
    // rows above it up with it; what is cut off on the right is gone.
    void resize(terminal::TerminalSize size);
    terminal::TerminalSize size() const;

    // The screen shown now (the alternate one while the program uses it), its cells
    // in the style the program wrote them with and the PC attribute of that style
    // (terminal::pc_attribute). The right half of a wide character is a blank.
    const terminal::Frame& frame() const;
    terminal::Cursor cursor() const;      // hidden when the program hid it
    terminal::TerminalLook look() const;  // the cursor style and title the program set
    std::uint64_t changes() const;        // counts every change of frame(), cursor() or look()

    // The bytes a terminal would send for a PC keystroke: the BIOS KeyCode (scan code
    // high, character code low) and the Unicode character of that code on the display
    // (0 for none). Enter, Backspace, Tab, Esc, Del, Ins, arrows, Home, End, PgUp,
    // PgDn, F1-F12 (with their Shift, Ctrl and Alt forms), control characters, Alt with
    // a letter, and text as UTF-8. Empty for a keystroke a terminal has no bytes for.
    std::string key_bytes(pc::KeyCode key, char32_t character);

    // The replies the terminal owes the program (answers to its queries), taken once.
    std::string take_replies();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace host
