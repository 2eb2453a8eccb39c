// The point key: hints over every word of the terminal's screen, the window on the
// word picked, and its translation handed to the clipboard.
#include <cstdint>
#include <string>

#include "config/config_state.h"
#include "dictionary/store_state.h"
#include "host/clipboard.h"
#include "host/host.h"
#include "pc/code_page_437.h"
#include "popup/popup_state.h"
#include "popup/word_letters.h"
#include "program/program.h"
#include "resident/resident_state.h"

namespace host {

// The hints over the shell's whole screen, the words told apart as the pop-up tells
// them; a screen without a word shows none.
void Host::start_pointing() {
    take_child_screen();
    const config::Config& config = config::config_of(program_);
    const bool whole_alphabet = dictionary::base_forms_on(program_);
    auto is_letter = [this, &config, whole_alphabet](char32_t ch) {
        return popup::is_word_letter(codes_.video_code_for(ch), config.cyrillic_set, config.language_id,
                                     whole_alphabet);
    };
    std::vector<ScreenWord> words = words_on_screen(child_->screen().frame(), is_letter);
    if (words.empty()) return;
    pointing_.emplace(std::move(words), child_->screen().cursor());
    ++overlay_changes_;
}

// A letter picks among the hints; any other key, or a letter no hint starts with,
// leaves them and gives the program its screen back.
void Host::point_key_typed(const terminal::TerminalKey& key) {
    bool letter = key.kind == terminal::TerminalKey::Kind::key && key.key_name.size() == 1 && key.key_name[0] >= 'a' &&
                  key.key_name[0] <= 'z';
    if (key.kind != terminal::TerminalKey::Kind::key && key.kind != terminal::TerminalKey::Kind::text) return;
    ++overlay_changes_;
    PointHints::Typed typed = letter ? pointing_->type(key.key_name[0]) : PointHints::Typed::left;
    if (typed == PointHints::Typed::more) return;
    std::optional<ScreenWord> word = pointing_->chosen();
    pointing_.reset();
    if (typed == PointHints::Typed::chosen) open_pointed(*word);
}

// The window opens as on a word captured at the cursor: the PC's block moves to the
// word and its cursor stands on the word's first letter, for the pop-up only.
void Host::open_pointed(const ScreenWord& word) {
    const config::Config& config = config::config_of(program_);
    if (!config.dict_mode && !config.text_mode) return;  // the pop-up key opens no window then
    pointed_at_ = terminal::Cursor{word.row, word.col, true};
    child_changes_seen_ = ~std::uint64_t{0};  // the block goes to the word
    popup::popup_of(program_).pointed = 1;
    input_.push_steps(pc::key_press_steps(popup_key_press()));
}

// The pointed word's pop-up is over once the dialog took its mark and no request waits.
bool Host::pointed_popup_over() const {
    return !popup::popup_of(program_).pointed && !resident::resident_of(program_).popup_request && !frozen();
}

// A translation the window handed out goes to the clipboard, as the terminal's text.
void Host::copy_handed_out() {
    auto& handed_out = popup::popup_of(program_).handed_out;
    if (handed_out[0] == '\0') return;
    std::string text;
    for (char code : handed_out) {
        if (code == '\0') break;
        pc::append_utf8(text, codes_.character_of(static_cast<std::uint8_t>(code)));
    }
    handed_out.fill('\0');
    if (draws_) write_out(clipboard_sequence(text));
    set_tmux_buffer(text);
}

}  // namespace host
