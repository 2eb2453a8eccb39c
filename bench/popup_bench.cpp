// In-process speed of the pop-up on a large dictionary (bench/run passes gereng and
// the synthetic one of 1,000,000 headwords): the time from the pop-up request to the
// window drawn with its headword list, and from Enter on a headword to its
// translation list drawn. Both should stay well under one timer tick (55 ms).
//
// The dialog runs on this thread; the keys it reads come from a source that notes
// the moment of every read (the window is drawn by then) and answers from a script,
// then Esc until the dialog has ended.
//
//   popup_bench --dir=FOLDER --name=NAME [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/index_search.h"
#include "dictionary/word_coding.h"
#include "pc/key_names.h"
#include "pc/pc.h"
#include "popup/translation_dialog.h"
#include "program/program.h"
#include "screen/text_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SAMPLE_WORDS = 256;
constexpr int MAX_READS = 16;  // a dialog that reads more keys than this does not end on Esc
constexpr std::int16_t WORD_ROW = 5;
constexpr std::int16_t WORD_COL = 10;

std::string folder;
std::string dictionary_name;

std::vector<pc::Event> key_events(const char* name) {
    auto press = pc::parse_key_name(name);
    if (!press) std::abort();
    return pc::press_events(*press);
}

// The keyboard of one dialog: each key read (the ring empty, nothing queued) is
// timed and answered with the next scripted key, then with Esc.
class TimedKeys : public pc::EventSource {
public:
    void reset(std::vector<const char*> script) {
        script_ = std::move(script);
        queued_.clear();
        reads.clear();
    }

    pc::Event next_event(pc::Pc&) override {
        if (queued_.empty()) {
            reads.push_back(Clock::now());
            if (reads.size() > MAX_READS) {
                std::fprintf(stderr, "popup_bench: the dialog does not end on Esc\n");
                std::exit(3);
            }
            std::size_t next = reads.size() - 1;
            for (const pc::Event& event : key_events(next < script_.size() ? script_[next] : "Esc"))
                queued_.push_back(event);
        }
        pc::Event event = queued_.front();
        queued_.pop_front();
        return event;
    }

    std::vector<Clock::time_point> reads;

private:
    std::vector<const char*> script_;
    std::deque<pc::Event> queued_;
};

// The dictionary opened as the pop-up uses it, in dictionary mode, with a sample of
// its plain words to put on the screen.
struct Fixture {
    pc::Pc machine{std::string()};
    Program p{machine};
    TimedKeys keys;
    std::vector<std::string> words;

    Fixture() {
        machine.dos().mount('c', folder);
        machine.set_event_source(&keys);
        config::Config& config = p.config;
        std::string base = "c:\\" + dictionary_name;
        const dictionary::DictionaryIdentity& identity = dictionary::identity_of(dictionary_name);
        config.language_id = identity.language_id;
        config.cyrillic_set = dictionary::code_page_cyrillic_set(identity.charset);
        config.dict_mode = 1;
        config::set_data_paths(config.files, base);
        config.files.msg_path = config::make_slot("c:\\dravimol.msg");
        if (!dictionary::load_subst_table(p) || !dictionary::open_dictionary_read_only(p)) {
            std::fprintf(stderr, "popup_bench: cannot open %s in %s\n", dictionary_name.c_str(), folder.c_str());
            std::exit(2);
        }
        sample_words();
    }

    // Words of letters only, which the capture takes whole.
    void sample_words() {
        std::int32_t count = dictionary::record_count(p);
        std::mt19937 random(12345);
        std::uniform_int_distribution<std::int32_t> position(0, count - 2);
        char text[dictionary::WORD_SIZE];
        for (int tries = 0; tries < 100 * SAMPLE_WORDS && words.size() < SAMPLE_WORDS; ++tries) {
            dictionary::read_word(p, position(random), text);
            std::string word = text;
            bool letters = !word.empty() && word.size() < 40;
            for (char c : word) letters = letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
            if (letters) words.push_back(word);
        }
        if (words.empty()) {
            std::fprintf(stderr, "popup_bench: no plain words in %s\n", dictionary_name.c_str());
            std::exit(2);
        }
    }

    // The application's screen: blank, with word under the cursor.
    void show_word(const std::string& word) {
        auto page = machine.video_page();
        for (std::size_t cell = 0; cell < page.size(); cell += 2) {
            page[cell] = ' ';
            page[cell + 1] = 0x07;
        }
        for (std::size_t i = 0; i < word.size(); ++i)
            page[2 * (WORD_ROW * 80 + WORD_COL + i)] = static_cast<std::uint8_t>(word[i]);
        screen::set_cursor(p, WORD_ROW, static_cast<std::int16_t>(WORD_COL + word.size() - 1), 0);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Runs one dialog per iteration on the next sample word with the script given, and
// times it from the key read number from (or the request, for -1) to the read after.
void time_dialog(benchmark::State& state, const std::vector<const char*>& script, int from) {
    Fixture& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        f.show_word(f.words[i]);
        f.keys.reset(script);
        Clock::time_point request = Clock::now();
        popup::translation_dialog(f.p);
        if (f.keys.reads.size() < static_cast<std::size_t>(from + 2)) {
            state.SkipWithError("the dialog ended before the window was drawn");
            break;
        }
        Clock::time_point start = from < 0 ? request : f.keys.reads[static_cast<std::size_t>(from)];
        state.SetIterationTime(seconds(start, f.keys.reads[static_cast<std::size_t>(from + 1)]));
        i = (i + 1) % f.words.size();
    }
    state.counters["records"] = dictionary::record_count(f.p);
}

// (a) The request to the window with the headwords around the word.
void BM_PopupToHeadwordList(benchmark::State& state) { time_dialog(state, {}, -1); }
// (b) Enter on the highlighted headword to its translation list.
void BM_EnterToTranslationList(benchmark::State& state) { time_dialog(state, {"Enter"}, 0); }

BENCHMARK(BM_PopupToHeadwordList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterToTranslationList)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dir=", 0) == 0) folder = arg.substr(6);
        else if (arg.rfind("--name=", 0) == 0) dictionary_name = arg.substr(7);
        else rest.push_back(argv[i]);
    }
    if (folder.empty() || dictionary_name.empty()) {
        std::fprintf(stderr, "usage: popup_bench --dir=FOLDER --name=NAME [benchmark flags]\n");
        return 2;
    }
    int rest_count = static_cast<int>(rest.size());
    benchmark::Initialize(&rest_count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
