// Base forms measured on the delivered dictionaries with the real Hunspell:
//   stems     the base-form service's stems of 10,000 running words of a text, and the
//             whole search for the headword of each word that is no headword:
//             median and 95th percentile per word;
//   popup     the pop-up from the request to the window drawn, over inflected words
//             whose headword the search finds and over headwords: medians;
//   coverage  of the content words of a prose text whose lemma (from a table of
//             "form TAB lemma" lines) is a headword, those whose window opens on that
//             headword, and those whose window opens on the word itself, a headword of
//             its own; with --off, as the program is without base forms.
// The dialog runs on this thread; the keys it reads come from a source that notes the
// moment and the highlighted line of every read and answers Esc.
//
//   base_forms_bench stems DIR NAME TEXT
//   base_forms_bench popup DIR NAME TEXT LEMMAS
//   base_forms_bench coverage DIR NAME TEXT LEMMAS [--off]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/dictionary_selection.h"
#include "dictionary/base_form_search.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/index_search.h"
#include "dictionary/word_coding.h"
#include "dictionary/word_order.h"
#include "encoding/letter_table.h"
#include "encoding/utf8.h"
#include "morphology/hunspell_base_forms.h"
#include "morphology/hunspell_files.h"
#include "pc/key_names.h"
#include "pc/pc.h"
#include "popup/translation_dialog.h"
#include "program/program.h"
#include "screen/text_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t RUNNING_WORDS = 10000;
constexpr int POPUP_SAMPLES = 400;
constexpr std::int16_t WORD_ROW = 5;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool is_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The words of a text: runs of letters, in UTF-8.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    char32_t c = 0;
    for (std::size_t at = 0, start = 0; start < text.size(); start = at) {
        if (!encoding::next_code_point(text, at, c)) {
            at = start + 1;
            c = ' ';
        }
        if (is_letter(c)) word.append(text, start, at - start);
        else if (!word.empty()) words.push_back(std::exchange(word, {}));
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::map<std::string, std::string> read_lemmas(const std::string& path) {
    std::map<std::string, std::string> lemmas;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (std::size_t tab = line.find('\t'); tab != std::string::npos)
            lemmas[line.substr(0, tab)] = line.substr(tab + 1);
    return lemmas;
}

// The keyboard of one dialog: notes the moment and the highlighted line of the first
// key read, and answers Esc.
class EscKeys : public pc::EventSource {
public:
    explicit EscKeys(Program& p) : p_(p) {}
    void reset() {
        queued_.clear();
        reads = 0;
    }
    pc::Event next_event(pc::Pc&) override {
        if (queued_.empty()) {
            if (reads++ == 0) {
                first_read = Clock::now();
                highlighted = p_.popup.line_texts[0].data();
            }
            for (const pc::Event& event : pc::press_events(*pc::parse_key_name("Esc"))) queued_.push_back(event);
        }
        pc::Event event = queued_.front();
        queued_.pop_front();
        return event;
    }
    int reads = 0;
    Clock::time_point first_read;
    std::string highlighted;

private:
    Program& p_;
    std::deque<pc::Event> queued_;
};

// A delivered dictionary opened as the pop-up uses it, in dictionary mode.
struct Fixture {
    Fixture(const std::string& folder, const std::string& name, bool base_forms)
        : identity(dictionary::identity_of(name)), letters(identity.charset) {
        machine.dos().mount('c', folder);
        machine.set_event_source(&keys);
        config::Config& config = p.config;
        config.language_id = identity.language_id;
        config.cyrillic_set = dictionary::code_page_cyrillic_set(identity.charset);
        config.dict_mode = 1;
        config::set_data_paths(config.files, "c:\\" + name);
        config.files.msg_path = config::make_slot("c:\\dravimol.msg");
        if (base_forms) p.store.base_forms.service = &service;
        if (!dictionary::load_subst_table(p) || !dictionary::open_dictionary_read_only(p)) {
            std::fprintf(stderr, "base_forms_bench: cannot open %s in %s\n", name.c_str(), folder.c_str());
            std::exit(2);
        }
        for (const std::string& note : service.take_notes())
            std::fprintf(stderr, "base_forms_bench: %s\n", note.c_str());
    }

    std::string cells(const std::string& utf8) {
        std::string out;
        letters.convert(utf8, out, encoding::Spelling::cells);
        return out;
    }
    bool is_headword(const std::string& screen_word) {
        std::int16_t found = 0;
        std::int32_t count = dictionary::record_count(p);
        std::int32_t pos = dictionary::find_word(p, count, screen_word.c_str(), found);
        return found && pos < count - 1;
    }

    // The pop-up over word alone on row 5; the time to the window drawn, and the
    // headword its list stands on.
    double popup_on(const std::string& screen_word, std::string& highlighted) {
        auto page = machine.video_page();
        for (std::size_t cell = 0; cell < page.size(); cell += 2) {
            page[cell] = ' ';
            page[cell + 1] = 0x07;
        }
        for (std::size_t i = 0; i < screen_word.size(); ++i)
            page[2 * (WORD_ROW * 80 + i)] = static_cast<std::uint8_t>(screen_word[i]);
        screen::set_cursor(p, WORD_ROW, static_cast<std::int16_t>(screen_word.size() - 1), 0);
        keys.reset();
        Clock::time_point request = Clock::now();
        popup::translation_dialog(p);
        highlighted = keys.highlighted;
        return ms(keys.first_read - request);
    }

    pc::Pc machine{std::string()};
    Program p{machine};
    EscKeys keys{p};
    morphology::HunspellBaseForms service{morphology::search_path(), morphology::Loading::at_once};
    const dictionary::DictionaryIdentity& identity;
    encoding::LetterTable letters;
};

int run_stems(Fixture& f, const std::vector<std::string>& text) {
    std::vector<double> stems, searches;
    std::size_t known = 0, found = 0;
    for (std::size_t i = 0; i < RUNNING_WORDS; ++i) {
        const std::string& word = text[i % text.size()];
        Clock::time_point start = Clock::now();
        std::vector<std::string> result = f.service.stems(word);
        stems.push_back(ms(Clock::now() - start));
        known += !result.empty();
        std::string screen_word = f.cells(word);
        if (f.is_headword(screen_word)) continue;
        dictionary::Text base{};
        start = Clock::now();
        found += dictionary::find_base_form(f.p, screen_word.c_str(), base);
        searches.push_back(ms(Clock::now() - start));
    }
    std::printf(
        "stems of %zu running words (%zu distinct in the text, cycled): median %.4f ms, p95 %.4f ms "
        "a word; %zu with stems\n",
        RUNNING_WORDS, text.size(), percentile(stems, 0.5), percentile(stems, 0.95), known);
    std::printf("headword search of the %zu that are no headwords: median %.4f ms, p95 %.4f ms a word; %zu found\n",
                searches.size(), percentile(searches, 0.5), percentile(searches, 0.95), found);
    return 0;
}

int run_popup(Fixture& f, const std::vector<std::string>& text, const std::map<std::string, std::string>& lemmas) {
    std::vector<std::string> inflected, headwords;
    for (const std::string& word : text) {
        auto lemma = lemmas.find(word);
        if (lemma == lemmas.end()) continue;
        std::string screen_word = f.cells(word);
        dictionary::Text base{};
        if (!f.is_headword(screen_word) && dictionary::find_base_form(f.p, screen_word.c_str(), base))
            inflected.push_back(screen_word);
        if (std::string head = f.cells(lemma->second); f.is_headword(head)) headwords.push_back(head);
    }
    if (inflected.empty() || headwords.empty()) return std::fprintf(stderr, "base_forms_bench: no words\n"), 2;
    std::vector<double> over_inflected, over_headwords;
    std::string shown;
    for (int i = 0; i < POPUP_SAMPLES; ++i) {
        auto k = static_cast<std::size_t>(i);
        over_inflected.push_back(f.popup_on(inflected[k % inflected.size()], shown));
        over_headwords.push_back(f.popup_on(headwords[k % headwords.size()], shown));
    }
    std::printf(
        "pop-up to the window drawn: over an inflected word median %.3f ms (p95 %.3f), over a headword "
        "median %.3f ms (p95 %.3f); %d samples each\n",
        percentile(over_inflected, 0.5), percentile(over_inflected, 0.95), percentile(over_headwords, 0.5),
        percentile(over_headwords, 0.95), POPUP_SAMPLES);
    return 0;
}

int run_coverage(Fixture& f, const std::vector<std::string>& text, const std::map<std::string, std::string>& lemmas,
                 bool off) {
    int counted = 0, opened = 0, on_itself = 0;
    std::string missed;
    for (const std::string& word : text) {
        auto lemma = lemmas.find(word);
        if (lemma == lemmas.end()) continue;
        std::string head = f.cells(lemma->second);
        if (!f.is_headword(head)) continue;
        ++counted;
        std::string shown;
        f.popup_on(f.cells(word), shown);
        if (dictionary::compare_words(shown.c_str(), head.c_str()) == 0) ++opened;
        else if (f.is_headword(f.cells(word)) && shown == f.cells(word)) ++on_itself;
        else missed += " " + word + "(" + lemma->second + ")";
    }
    std::printf(
        "%s base forms %s: %d of %d content words whose lemma is a headword open on it: %.1f%%; "
        "%d more on the word itself, a headword of its own\n",
        f.identity.name.data(), off ? "off" : "on ", opened, counted, counted ? 100.0 * opened / counted : 0.0,
        on_itself);
    if (!missed.empty()) std::printf("  elsewhere:%s\n", missed.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool off = std::find(args.begin(), args.end(), "--off") != args.end();
    if (off) args.erase(std::find(args.begin(), args.end(), "--off"));
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: base_forms_bench stems|popup|coverage DIR NAME TEXT [LEMMAS] [--off]\n");
        return 2;
    }
    Fixture f(args[1], args[2], !off);
    std::vector<std::string> text = words_of(read_text(args[3]));
    if (args[0] == "stems") return run_stems(f, text);
    if (args.size() < 5) return 2;
    std::map<std::string, std::string> lemmas = read_lemmas(args[4]);
    if (args[0] == "popup") return run_popup(f, text, lemmas);
    return run_coverage(f, text, lemmas, off);
}
