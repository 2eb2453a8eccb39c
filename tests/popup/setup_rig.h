// A rig for the setup screen: the program started on the delivered files, with a
// message file of short texts of our own so a test can tell each text and its place
// apart, and the screen and the settings file read back.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/settings_file.h"
#include "popup/setup_screen.h"
#include "resident/startup.h"
#include "support/resident_rig.h"
#include "window_rig.h"

namespace setup_test {

// Prompts are not blanked between one another: they all have one length.
inline const std::map<int, std::string> SETUP_MESSAGES = {
    {4, "ESC"},       {17, "CONFIRM"},  {21, " SETUP "},  {26, " RULE "},   {27, "RUSKEYS"},
    {28, "DICT ON"},  {29, "DICT OFF"}, {30, "AUTO ON"},  {31, "AUTO OFF"}, {32, "BEEP ON"},
    {33, "BEEP OFF"}, {34, "TEXT ON"},  {35, "TEXT OFF"}, {36, "Danish"},   {37, "English-Spanish"},
    {38, "Russian"},  {39, "Portugal"}, {40, "German"},   {41, "ACTIVE:"},  {42, "OFF"},
    {43, " ON"},      {63, "SET 2"},    {64, "SET 1"},    {65, "SAVED"},    {66, "NAMEIT!"},
    {67, "LISTED!"},  {69, "KEYS---"},
};

constexpr const char* INSTALL = "c/dravimol/";
constexpr const char* INI = "c/dravimol/dravimol.ini";

struct SetupRig {
    SetupRig() { rig.write_file("c/dravimol/dravimol.msg", window_test::message_records(SETUP_MESSAGES)); }

    // --- the settings file, changed before start-up and read back after -------------
    std::string ini() const { return rig.read_file(INI); }
    std::string ini_field(std::int32_t offset, std::size_t width) const {
        return ini().substr(static_cast<std::size_t>(offset), width);
    }
    void set_ini_field(std::int32_t offset, const std::string& text) const {
        std::string file = ini();
        file.replace(static_cast<std::size_t>(offset), text.size(), text);
        rig.write_file(INI, file);
    }
    void set_active_number(const std::string& number) const { set_ini_field(config::DICT_NUMBER_FIELD, number); }
    std::string list_entry(std::int32_t n) const { return ini_field(config::list_entry_offset(n), 8); }

    std::string file(const std::string& name) const { return rig.read_file(std::string(INSTALL) + name); }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(rig.host_path(std::string(INSTALL) + name));
    }
    std::set<std::string> install_folder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(rig.host_path(INSTALL)))
            names.insert(entry.path().filename().string());
        return names;
    }

    // --- running ---------------------------------------------------------------------
    // The start-up steps up to the open dictionary, on the settings file as it is now:
    // the ones the setup screen builds on, without the introduction screen's wait for
    // a key and without going resident.
    void start_program() {
        rig.start([this] {
            resident::configure(p);
            resident::open_active_dictionary(p);
        });
    }
    // Opens the setup screen, which then waits for keys.
    void open(const std::vector<std::string>& keys = {}) {
        rig.start([this] { popup::setup_screen(p); });
        press(keys);
    }
    // Key names; "=text" types text.
    void press(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            if (key.size() > 1 && key[0] == '=') rig.type(key.substr(1));
            else rig.press(key);
        }
    }
    bool open_now() const { return !rig.finished(); }
    // dravimol started from the beginning on the files as they are now, as a person
    // starts it: true when it went resident rather than ending.
    bool starts_again() {
        restarted.emplace(rig.pc);
        resident_rig::start_program(rig, *restarted);
        return rig.went_resident();
    }

    // --- the screen ------------------------------------------------------------------
    // Window row r from column col, width cells, without blanks around it.
    std::string text(int r, int col = 1, int width = 54) const {
        std::string s = rig.row_text(p.popup.win_row + r, col, width);
        s.erase(s.find_last_not_of(' ') + 1);
        return s.erase(0, s.find_first_not_of(' '));
    }
    std::string marker(int r) const { return text(r, 33, 3); }
    std::string title() const { return text(8, 27, 28); }
    std::string charset_row() const { return text(10); }
    std::string prompt() const { return text(12); }

    rig::Rig rig;
    Program& p = rig.program;
    std::optional<Program> restarted;  // the program of starts_again
};

}  // namespace setup_test
