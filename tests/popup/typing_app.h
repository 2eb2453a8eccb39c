// A small foreground application for the typing pump's tests: a screen editor in
// insert mode that takes its keystrokes from the BIOS keyboard buffer through
// INT 16h, as any DOS program does, and edits the text screen with them. It logs
// every keystroke with the tick after which it was read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/scan_codes.h"
#include "support/rig.h"

namespace popup_test {

struct ReadKey {
    int tick;
    pc::KeyCode key;
    friend bool operator==(const ReadKey&, const ReadKey&) = default;
};

class TypingApp {
public:
    explicit TypingApp(rig::Rig& rig) : rig_(rig) {}

    // Writes text on the screen from (row, col) with attribute 07h.
    void show(int row, int col, std::string_view text);
    void place_cursor(int row, int col);
    // The end of the text: Right does not move the cursor beyond this cell.
    void end_text_at(int row, int col) { end_row_ = row, end_col_ = col; }

    // Reads every waiting keystroke; with editing off it only logs them.
    void take_keys(int tick);
    void set_editing(bool on) { editing_ = on; }

    const std::vector<ReadKey>& log() const { return log_; }
    int cursor_row() const;
    int cursor_col() const;

private:
    void put(int row, int col, std::uint8_t ch);
    void apply(pc::KeyCode key);
    void insert(std::uint8_t ch);
    void delete_at_cursor();
    void move_right();

    rig::Rig& rig_;
    int end_row_ = pc::SCREEN_ROWS - 1;
    int end_col_ = pc::SCREEN_COLUMNS - 1;
    bool editing_ = true;
    std::vector<ReadKey> log_;
};

}  // namespace popup_test
