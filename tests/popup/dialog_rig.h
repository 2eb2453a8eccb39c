// A rig for the dictionary dialogs of the window: a small dictionary built in the
// test, a message file whose short texts tell every message apart, the window at
// row 11, and the dialog run on the machine with its result kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dictionary/fixture.h"
#include "popup/dictionary_dialogs.h"
#include "popup/index_browser.h"
#include "popup/window.h"
#include "window_rig.h"

namespace dialog_test {

using dictionary_test::Entry;
using Entries = std::vector<Entry>;

// The messages the browser, the picker and the dialogs show, one word each.
inline std::map<int, std::string> dialog_messages() {
    std::map<int, std::string> texts = window_test::TEST_MESSAGES;
    const std::map<int, std::string> more = {
        {2, "NOTFOUND"}, {7, "HEADWORDS"}, {8, "CHOOSE"},    {10, "TRANSLATIONS"},
        {12, "F4DEL"},   {14, "BUSY"},     {15, "UPDATING"}, {16, "NEW-TRANSLATIONS"},
        {17, "F10GO"},   {18, "HOWMANY"},  {19, "NUMBER"},   {20, "BADKEY"},
        {46, "PGUPDN"},  {48, "DICTMODE"}, {49, "FIXDEL"},   {51, "PGDN"},
        {52, "PGUP"},    {53, "CORRECT"},  {54, "DELETEQ"},  {62, "KEEPSTOP"},
        {68, "RUSKEYS"}, {9, "LISTFULL"},  {11, "FIT"},
    };
    for (const auto& [number, text] : more) texts[number] = text;
    return texts;
}

// Help and grammar files of one page each, whose first line names them.
inline std::string one_page_file(const std::string& first_line) {
    std::string file;
    for (int line = 0; line < 12; ++line) {
        std::string text = line == 0 ? first_line : "";
        text.resize(78, ' ');
        file += text + "\r\n";
    }
    return file;
}

struct DialogRig {
    explicit DialogRig(const Entries& entries) {
        rig.write_file("c/dravimol/dravimol.msg", window_test::message_records(dialog_messages()));
        rig.write_file("c/dravimol/test.hlp", one_page_file("HELP PAGE"));
        rig.write_file("c/dravimol/test.grm", one_page_file("GRAMMAR PAGE"));
        auto& files = p.config.files;
        files.msg_path = config::make_slot("c:\\dravimol\\dravimol.msg");
        files.hlp_path = config::make_slot("c:\\dravimol\\test.hlp");
        files.grammar_path = config::make_slot("c:\\dravimol\\test.grm");
        p.config.language_id = dictionary::LANG_ENGSPA;
        p.config.dict_mode = 1;
        p.screen.text_attr = window_test::TEXT_ATTR;
        p.screen.bar_attr = window_test::BAR_ATTR;
        p.popup.win_row = 11;
        dictionary_test::build_dictionary(dict, entries);
    }

    // Runs a dialog on the machine in a freshly drawn window; it waits for keys.
    template <typename Dialog>
    void start(Dialog dialog) {
        rig.start([this, dialog] {
            popup::clear_window(p);
            popup::draw_main_window(p);
            result = dialog();
        });
    }

    // The look-up of word, as the translation dialog makes it for a chosen headword.
    void start_lookup(const std::string& word) {
        start([this, word] {
            char chosen[dictionary::WORD_SIZE] = {};
            popup::lookup_word(p, word.c_str(), chosen);
            return std::string(chosen);
        });
    }

    // The index browser on word.
    void start_browser(const std::string& word) {
        start([this, word] {
            char buffer[dictionary::WORD_SIZE] = {};
            word.copy(buffer, dictionary::WORD_MAX);
            return std::string(popup::browse_index(p, buffer).data());
        });
    }

    void press(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            if (key.size() > 1 && key[0] == '=') rig.type(key.substr(1));  // "=text" types text
            else rig.press(key);
        }
    }

    // Window row r from column col, width cells, without trailing blanks.
    std::string text(int r, int col = 1, int width = 78) const {
        std::string s = rig.row_text(p.popup.win_row + r, col, width);
        return s.erase(s.find_last_not_of(' ') + 1);
    }
    std::string list_line(int line) const { return text(3 + line, 3, 76); }
    std::vector<std::string> list() const {
        std::vector<std::string> lines;
        for (int line = 0; line < 5; ++line) lines.push_back(list_line(line));
        return lines;
    }
    std::string prompt() const {
        std::string s = text(9);
        return s.erase(0, s.find_first_not_of(' '));
    }
    bool highlighted(int line) const { return rig.attr_at(p.popup.win_row + 3 + line, 3) == window_test::BAR_ATTR; }

    Entries dictionary() { return dictionary_test::read_dictionary(p); }

    dictionary_test::Dict dict;
    rig::Rig& rig = dict.rig;
    Program& p = dict.p;
    std::string result;
};

}  // namespace dialog_test
