// The translation dialog over an application on the screen, with the typing pump on
// the timer: the word captured, the window placed, the headword and the translation
// chosen, and what the pump then types in place of the word, in dictionary, automatic
// and text mode; cancelled dialogs, manual entry and the viewers.
#include <gtest/gtest.h>

#include <sys/file.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_rig.h"
#include "dictionary/dictionary_files.h"
#include "popup/result_text.h"
#include "popup/translation_dialog.h"
#include "popup/type_pump.h"
#include "pump_rig.h"
#include "support/lock_holding_process.h"
#include "typing_app.h"

namespace {

using dialog_test::Entries;
using Keys = std::vector<std::string>;

const Entries WORDS = {
    {"cat", {"gato"}}, {"dog", {"perro"}}, {"house", {"casa (f)", "hogar", "(la) vivienda"}}, {"owl", {"buho"}}};

std::string named_after_itself(const testing::TestParamInfo<std::string>& param_info) { return param_info.param; }

constexpr std::uint16_t SIMULATED_HOT_KEY = 0x0006;  // Left Shift and Ctrl held

// The dialog rig with the application's text on the screen and the pump on the timer.
class TranslationRig : public dialog_test::DialogRig {
public:
    TranslationRig() : DialogRig(WORDS) {
        // Translations hold blanks and brackets: the table gets codes for them.
        auto table = dictionary_test::letter_table();
        table[43] = " ";
        table[44] = "(";
        table[45] = ")";
        dictionary::close_dictionary(p);
        dict.write("sbs", dictionary_test::sbs_file(table));
        dictionary_test::build_dictionary(dict, WORDS);
        auto texts = dialog_test::dialog_messages();
        texts[6] = "TYPEWORD";
        rig.write_file("c/dravimol/dravimol.msg", window_test::message_records(texts));
        popup_test::hook_pump_on_timer(rig);
    }

    // The application's line on row with the cursor at col.
    void show(int row, const std::string& text, int col) {
        app.show(row, 0, text);
        app.place_cursor(row, col);
    }
    void open() {
        rig.start([this] { popup::translation_dialog(p); });
    }
    // Timer ticks, the application reading its keys after each.
    void run_pump(int count) {
        for (int i = 0; i < count; ++i) {
            rig.ticks(1);
            app.take_keys(++ticks_);
        }
    }
    template <class Condition>
    bool run_pump_until(Condition done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) run_pump(1);
        return done();
    }
    std::string line(int row) const {
        std::string s = rig.row_text(row, 0, 80);
        return s.erase(s.find_last_not_of(' ') + 1);
    }
    bool window_at(int row) const { return rig.row(row).rfind("╒", 0) == 0; }
    std::string result() const { return p.popup.pump.result_text.data(); }

    popup::Pump& pump = p.popup.pump;
    popup_test::TypingApp app{rig};

private:
    int ticks_ = 0;
};

// --- dictionary mode --------------------------------------------------------------

struct ReplaceCase {
    const char* name;
    std::string text;  // on row 0
    int cursor_col;
    Keys keys;  // in the browser, then the picker
    std::string typed_back;
    std::string after;
};
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class Replaces : public testing::TestWithParam<ReplaceCase> {};

TEST_P(Replaces, TheCapturedWordByTheChosenTranslation) {
    const ReplaceCase& c = GetParam();
    TranslationRig d;
    d.show(0, c.text, c.cursor_col);
    d.open();
    d.press(c.keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result(), c.typed_back);
    EXPECT_EQ(d.line(0), c.text);  // the screen is back as it was; nothing typed yet
    EXPECT_EQ(d.line(11), "");
    EXPECT_EQ(d.app.cursor_col(), c.cursor_col);
    d.run_pump(40);
    EXPECT_EQ(d.line(0), c.after);
    EXPECT_TRUE(popup::pump_idle(d.p));
}

INSTANTIATE_TEST_SUITE_P(
    Cursor, Replaces,
    testing::Values(
        // The note after "(" is not typed; the blank before it is.
        ReplaceCase{"after_the_word", "the house is", 9, {"Enter", "1"}, "casa ", "the casa  is"},
        ReplaceCase{"on_the_second_letter", "the house is", 5, {"Enter", "2"}, "hogar", "the hogar is"},
        ReplaceCase{"in_column_0", "owl here", 0, {"Enter", "1"}, "buho", "buho here"},
        // The stop between the word and the cursor is erased and typed again.
        ReplaceCase{"after_a_full_stop", "the house.", 10, {"Enter", "2"}, "hogar.", "the hogar."},
        // A translation that starts with "(" is not cut there.
        ReplaceCase{"note_first", "the house is", 9, {"Enter", "3"}, "(la) vivienda", "the (la) vivienda is"},
        // Another headword chosen in the browser replaces the captured word all the same.
        ReplaceCase{"other_headword", "the house is", 5, {"Down", "Enter", "1"}, "buho", "the buho is"}),
    popup_test::case_name<ReplaceCase>);

TEST(TranslationDialog, PaintsTheWordAndOpensTheWindowClearOfTheCursor) {
    struct Place {
        int cursor_row;
        int window_row;
        bool word_shows;  // the window lies on rows 0 to 13 or 11 to 24
    };
    for (Place place : {Place{0, 11, true}, Place{11, 11, false}, Place{12, 0, false}, Place{24, 0, true}}) {
        SCOPED_TRACE(place.cursor_row);
        TranslationRig d;
        d.show(place.cursor_row, "a house", 7);
        d.open();
        EXPECT_TRUE(d.window_at(place.window_row));
        EXPECT_EQ(d.text(1, 3, 10), "house");
        if (place.word_shows) {
            EXPECT_EQ(d.rig.attr_at(place.cursor_row, 2), window_test::BAR_ATTR);
            EXPECT_EQ(d.rig.attr_at(place.cursor_row, 6), window_test::BAR_ATTR);
            EXPECT_EQ(d.rig.attr_at(place.cursor_row, 7), 0x07);
        }
        d.press({"Esc"});
        ASSERT_TRUE(d.rig.finished());
        EXPECT_EQ(d.rig.attr_at(place.cursor_row, 2), 0x07);
        EXPECT_FALSE(d.window_at(place.window_row));
    }
}

struct CancelCase {
    const char* name;
    Keys keys;
};
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class Cancels : public testing::TestWithParam<CancelCase> {};

// A dialog left without a choice types nothing, and abandons what an earlier one left
// the pump, its typing under way included.
TEST_P(Cancels, AndLeavesTheApplicationAlone) {
    TranslationRig d;
    d.show(0, "the house is", 9);
    d.pump.erase_pending = 1;
    d.pump.erase_left = 3;
    d.pump.type_pending = 1;
    d.pump.type_count = 4;
    d.pump.type_index = 2;
    d.open();
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result(), "");
    EXPECT_EQ(d.pump.erase_pending, 0);
    EXPECT_EQ(d.pump.type_pending, 0);
    EXPECT_EQ(d.pump.type_count, 0);
    EXPECT_EQ(d.p.popup.dialog_busy, 0);
    d.run_pump(20);
    EXPECT_EQ(d.line(0), "the house is");
    EXPECT_TRUE(d.app.log().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, Cancels,
                         testing::Values(CancelCase{"esc_in_the_browser", {"Esc"}},
                                         CancelCase{"esc_in_the_picker", {"Enter", "Esc"}}),
                         popup_test::case_name<CancelCase>);

// --- manual entry -------------------------------------------------------------------

class ManualEntry : public testing::TestWithParam<std::string> {};

// No word at the cursor: the word is typed by hand, looked up and shown, but nothing
// is typed back, since nothing on the screen was captured to replace.
TEST_P(ManualEntry, LooksTheTypedWordUpWithoutTypingItBack) {
    TranslationRig d;
    d.show(0, "the   is", 5);
    d.open();
    EXPECT_EQ(d.prompt(), "TYPEWORD");
    d.press({"=house", GetParam()});
    EXPECT_EQ(d.list_line(0), "house");
    d.press({"Enter", "2"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.pump.erase_pending, 0);
    EXPECT_EQ(d.pump.type_count, 0);
    d.run_pump(20);
    EXPECT_EQ(d.line(0), "the   is");
    EXPECT_EQ(d.app.cursor_col(), 5);
}

// An arrow key ends the typed word as Enter does.
INSTANTIATE_TEST_SUITE_P(EndKeys, ManualEntry, testing::Values("Enter", "Down", "Left"), named_after_itself);

TEST(DialogManualEntry, HelpAndGrammarReturnToTheEntry) {
    TranslationRig d;
    d.show(0, "", 0);
    d.open();
    for (auto [key, page] : {std::pair{"F1", "HELP PAGE"}, std::pair{"F2", "GRAMMAR PAGE"}}) {
        d.press({key});
        EXPECT_EQ(d.text(1, 1, 20), page);
        d.press({"Esc"});
        EXPECT_EQ(d.prompt(), "TYPEWORD");
        EXPECT_TRUE(d.window_at(11));
    }
    d.press({"Esc"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.line(11), "");
}

// --- automatic mode -----------------------------------------------------------------

// The dialog as the automatic trigger starts it: a Space typed after the word.
void start_automatic(TranslationRig& d, const std::string& text) {
    d.p.config.dict_mode = 0;
    d.p.config.auto_mode = 1;
    d.p.config.auto_beep = 1;
    d.p.popup.auto_request = 1;
    d.show(0, text, static_cast<int>(text.size()));
    d.open();
}

class KnownWord : public testing::TestWithParam<std::string> {};

TEST_P(KnownWord, PassesWithoutWindowOrTone) {
    TranslationRig d;
    const std::string text = "the " + GetParam() + " ";
    start_automatic(d, text);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.p.pc.beep_count(), 0);
    EXPECT_FALSE(d.window_at(11));
    EXPECT_EQ(d.rig.attr_at(0, 4), 0x07);
    EXPECT_EQ(d.app.cursor_col(), static_cast<int>(text.size()));
    EXPECT_EQ(d.p.popup.auto_request, 0);
    EXPECT_EQ(d.pump.erase_pending, 0);
    EXPECT_EQ(d.pump.type_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownWord, testing::Values("house", "HOUSE", "hOuSe"), named_after_itself);

TEST(DialogInAutomaticMode, NothingCapturedPassesSilently) {
    TranslationRig d;
    start_automatic(d, "the  ");
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.p.pc.beep_count(), 0);
    EXPECT_FALSE(d.window_at(11));
}

// A word that is not a headword opens the browser with a tone; the chosen headword
// replaces the word, the comma and the Space, and is typed with them.
TEST(DialogInAutomaticMode, ReplacesAnUnknownWordByTheChosenHeadword) {
    TranslationRig d;
    start_automatic(d, "the hause, ");
    EXPECT_EQ(d.p.pc.beep_count(), 1);
    EXPECT_TRUE(d.window_at(11));
    d.press({"Down", "Enter"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result(), "house, ");
    EXPECT_EQ(d.p.popup.auto_request, 0);
    d.run_pump(40);
    EXPECT_EQ(d.line(0), "the house,");
    EXPECT_EQ(d.app.cursor_col(), 11);
}

// While another program keeps the dictionary's lock the word cannot be checked: it
// passes, rather than a window opening over every word typed.
TEST(DialogInAutomaticMode, ABusyDictionaryLetsTheWordPass) {
    TranslationRig d;
    rig::LockHoldingProcess other(d.rig.host_path(d.dict.relative("lck")), LOCK_EX);
    start_automatic(d, "the hause ");
    ASSERT_TRUE(d.rig.finished());
    EXPECT_FALSE(d.window_at(11));
    EXPECT_EQ(d.pump.erase_pending, 0);
}

// --- text mode ----------------------------------------------------------------------

void start_text_mode(TranslationRig& d, const std::string& text, int end_col) {
    d.p.config.dict_mode = 0;
    d.p.config.text_mode = 1;
    d.show(0, text, 0);
    d.app.end_text_at(0, end_col);
}

// Ticks until the pump asks for the next dialog, then opens it as the hot key would.
void next_dialog(TranslationRig& d) {
    ASSERT_TRUE(d.run_pump_until([&d] { return d.p.pc.keyboard_flags() == SIMULATED_HOT_KEY; }, 200));
    d.open();
    EXPECT_EQ(d.p.pc.keyboard_flags(), 0);  // the dialog lets the simulated keys go
}

// A line of words: an accepted word is replaced (with the captured capital kept), a
// cancelled one is stepped over, and the walk ends text mode at the end of the text.
TEST(DialogInTextMode, WalksTheLineWordByWordToItsEnd) {
    TranslationRig d;
    start_text_mode(d, "Cat owl dog.", 15);
    d.open();
    d.press({"Enter"});  // a single translation is taken without a key
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result(), "Gato");
    next_dialog(d);
    EXPECT_EQ(d.text(1, 3, 10), "owl");
    d.press({"Esc"});
    next_dialog(d);
    EXPECT_EQ(d.text(1, 3, 10), "dog");
    d.press({"Enter"});
    ASSERT_TRUE(d.rig.finished());
    ASSERT_TRUE(d.run_pump_until([&d] { return d.p.config.text_mode == 0; }, 200));
    EXPECT_EQ(d.line(0), "Gato owl perro.");
    EXPECT_EQ(d.p.config.dict_mode, 1);
    EXPECT_TRUE(popup::pump_idle(d.p));
}

// A word typed by hand leaves the pump nothing to type, so the walk goes on to the
// next word and asks for its dialog.
TEST(DialogInTextMode, GoesOnAfterAManualEntry) {
    TranslationRig d;
    start_text_mode(d, "   owl", 6);
    d.open();
    d.press({"=cat", "Enter", "Enter"});
    ASSERT_TRUE(d.rig.finished());
    ASSERT_TRUE(d.run_pump_until([&d] { return d.p.pc.keyboard_flags() == SIMULATED_HOT_KEY; }, 200));
    EXPECT_EQ(d.app.cursor_col(), 3);  // on the next word
}

// --- the text handed to the pump ----------------------------------------------------

TEST(ResultText, CutsBeforeANoteThatIsNotAtTheStart) {
    struct Case {
        const char* text;
        const char* cut;
    };
    for (Case c : {Case{"casa (f)", "casa "}, Case{"(la) casa", "(la) casa"}, Case{"(la) casa (f)", "(la) casa "},
                   Case{"casa", "casa"}, Case{"", ""}, Case{"a(b", "a"}}) {
        char text[20] = {};
        std::string(c.text).copy(text, sizeof text - 1);
        popup::cut_at_note(text);
        EXPECT_STREQ(text, c.cut) << c.text;
    }
}

TEST(ResultText, AppendsWithinTheBuffer) {
    char text[6] = "abc";
    popup::append_text(text, sizeof text, ".!?");
    EXPECT_STREQ(text, "abc.!");
}

}  // namespace
