// A rig for the pop-up window's tests: a message file of short texts of our own, so a
// test can tell each message and its place apart, and screen rows read relative to
// the window.
#pragma once

#include <map>
#include <string>

#include "config/config_state.h"
#include "config/message_file.h"
#include "support/rig.h"

namespace window_test {

constexpr std::int16_t TEXT_ATTR = 0x1F;
constexpr std::int16_t BAR_ATTR = 0x4F;

// The texts the window, its viewers and the dictionary titles show.
inline const std::map<int, std::string> TEST_MESSAGES = {
    {3, " Ordinary "},       {4, "Esc Quit"},     {5, " Help "},      {13, " Enter "}, {22, "Enter Choose"},
    {23, " Caption "},       {24, "F1 F2"},       {25, " Grammar "},  {26, " Rule "},  {36, "Danish"},
    {37, "English-Spanish"}, {38, "Russian"},     {39, "Portuguese"}, {40, "German"},  {44, " Next "},
    {45, " Back "},          {46, " Back/Next "}, {47, "Esc Skip"},   {50, "F3 Add"},  {101, " Automatic "},
};

// Records of the message file for numbers 1 to 101, blank where no text is given.
inline std::string message_records(const std::map<int, std::string>& texts) {
    std::string file;
    for (int number = 1; number <= 101; ++number) {
        auto text = texts.find(number);
        std::string record = text == texts.end() ? std::string() : text->second;
        record.resize(config::MESSAGE_RECORD_SIZE - 2, ' ');
        file += record + "\r\n";
    }
    return file;
}

// `count` copies of a character given as UTF-8 (a frame line, a blank).
inline std::string repeat(const std::string& glyph, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += glyph;
    return s;
}

struct WindowRig {
    explicit WindowRig(std::int16_t win_row = 11) {
        rig.write_file("c/dravimol/dravimol.msg", message_records(TEST_MESSAGES));
        program.config.files.msg_path = config::make_slot("c:\\dravimol\\dravimol.msg");
        program.config.language_id = dictionary::LANG_ENGSPA;
        program.screen.text_attr = TEXT_ATTR;
        program.screen.bar_attr = BAR_ATTR;
        program.popup.win_row = win_row;
    }

    // Window row r as text, all 80 columns.
    std::string row(int r) const { return rig.row(program.popup.win_row + r); }
    std::uint8_t attr_at(int r, int c) const { return rig.attr_at(program.popup.win_row + r, c); }

    rig::Rig rig{rig::Drive::empty};
    Program& program = rig.program;
};

}  // namespace window_test
