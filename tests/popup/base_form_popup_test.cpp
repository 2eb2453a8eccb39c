// The pop-up over the delivered dictionaries with the real Hunspell: an inflected
// word opens the window on its headword with "word → headword" on the message row,
// and the chosen translation replaces the word as typed; a headword, base forms off
// and a Hunspell dictionary that is not there leave the window as it always was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/word_coding.h"
#include "encoding/letter_table.h"
#include "morphology/hunspell_base_forms.h"
#include "morphology/hunspell_files.h"
#include "popup/translation_dialog.h"
#include "popup/type_pump.h"
#include "pump_rig.h"
#include "support/rig.h"
#include "typing_app.h"

namespace {

constexpr int WORD_ROW = 5;
constexpr int WINDOW_ROW = 11;  // the window below a cursor in rows 0 to 11
constexpr char CHOOSE_PROMPT[] = "Choose with the arrow keys, then press Enter";
constexpr char NOT_FOUND_PROMPT[] = "Not in the dictionary - the nearest headwords are shown";

// A delivered dictionary opened as start-up opens it, in dictionary mode, with the
// base-form service given (none: the feature off) and the application's text on row 5.
class DeliveredPopup {
public:
    DeliveredPopup(const std::string& name, dictionary::BaseForms* service) : identity_(dictionary::identity_of(name)) {
        config::Config& config = p.config;
        config.language_id = identity_.language_id;
        config.cyrillic_set = dictionary::code_page_cyrillic_set(identity_.charset);
        config.dict_mode = 1;
        config::set_data_paths(config.files, "c:\\dravimol\\" + name);
        config.files.msg_path = config::make_slot("c:\\dravimol\\dravimol.msg");
        p.store.base_forms.service = service;
        dictionary::load_subst_table(p);
        dictionary::open_dictionary_read_only(p);
        popup_test::hook_pump_on_timer(rig);
    }

    // The word as a screen cell of the dictionary's set holds it.
    std::string cells(const std::string& utf8) const {
        std::string out;
        encoding::LetterTable(identity_.charset).convert(utf8, out, encoding::Spelling::cells);
        return out;
    }

    // The word alone on row 5, the cursor on its last letter, and the pop-up over it.
    void open_on(const std::string& utf8) {
        std::string word = cells(utf8);
        app.show(WORD_ROW, 0, word);
        app.place_cursor(WORD_ROW, static_cast<int>(word.size()) - 1);
        rig.start([this] { popup::translation_dialog(p); });
    }

    // A window row's bytes from column col, without trailing blanks.
    std::string row_bytes(int row, int col = 1, int width = 78) const {
        std::string bytes;
        for (int c = col; c < col + width; ++c) bytes += static_cast<char>(rig.char_at(row, c));
        return bytes.erase(bytes.find_last_not_of(' ') + 1);
    }
    std::string highlighted() const {
        EXPECT_EQ(rig.attr_at(WINDOW_ROW + 3, 3), p.screen.bar_attr);
        return p.popup.line_texts[0].data();
    }
    std::string prompt() const {
        std::string s = row_bytes(WINDOW_ROW + 9);
        return s.erase(0, s.find_first_not_of(' '));
    }
    std::string word_line() const { return row_bytes(WORD_ROW, 0, 80); }
    void run_pump(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            rig.ticks(1);
            app.take_keys(i);
        }
    }

    rig::Rig rig{rig::Drive::distribution};
    Program& p = rig.program;
    popup_test::TypingApp app{rig};

private:
    const dictionary::DictionaryIdentity& identity_;
};

morphology::HunspellBaseForms& hunspell() {
    static morphology::HunspellBaseForms service(morphology::search_path(), morphology::Loading::at_once);
    return service;
}

struct FormCase {
    const char* name;
    const char* dictionary;
    std::string word;
    std::string headword;  // the word itself when it is a headword
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class BaseFormPopup : public testing::TestWithParam<FormCase> {};

TEST_P(BaseFormPopup, OpensOnTheHeadwordAndSaysSoOnlyForAnInflectedWord) {
    const FormCase& c = GetParam();
    DeliveredPopup d(c.dictionary, &hunspell());
    d.open_on(c.word);
    ASSERT_FALSE(d.rig.finished());
    EXPECT_EQ(d.highlighted(), d.cells(c.headword));
    if (c.word == c.headword) EXPECT_EQ(d.prompt(), CHOOSE_PROMPT);
    else EXPECT_EQ(d.prompt(), d.cells(c.word) + " \x1A " + d.cells(c.headword));
    d.rig.press("Esc");
}

// Of the words, those whose headword the delivered dictionaries hold: German
// and Croatian hold the inflected forms themselves as headwords, so those open on
// themselves, unchanged.
INSTANTIATE_TEST_SUITE_P(Delivered, BaseFormPopup,
                         testing::Values(FormCase{"daneng_huset", "daneng", "huset", "hus"},
                                         FormCase{"daneng_husene", "daneng", "husene", "hus"},
                                         FormCase{"ruseng_domami", "ruseng", "домами", "дом"},
                                         FormCase{"ruseng_knigi", "ruseng", "книги", "книга"},
                                         FormCase{"poreng_casas", "poreng", "casas", "casa"},
                                         FormCase{"poreng_falou", "poreng", "falou", "falar"},
                                         FormCase{"poreng_coracoes", "poreng", "corações", "coração"},
                                         FormCase{"engspa_houses", "engspa", "houses", "house"},
                                         FormCase{"gereng_Haeuser_a_headword", "gereng", "Häuser", "Häuser"},
                                         FormCase{"gereng_Kinder_a_headword", "gereng", "Kinder", "Kinder"},
                                         FormCase{"gereng_Hunde_a_headword", "gereng", "Hunde", "Hunde"},
                                         FormCase{"gereng_Haus", "gereng", "Haus", "Haus"},
                                         FormCase{"croeng_kuce_a_headword", "croeng", "kuće", "kuće"},
                                         FormCase{"croeng_velikoj_a_headword", "croeng", "velikoj", "velikoj"},
                                         FormCase{"croeng_zenama_a_headword", "croeng", "ženama", "ženama"},
                                         FormCase{"daneng_hus", "daneng", "hus", "hus"}),
                         popup_test::case_name<FormCase>);

TEST(BaseFormPopup, TheChosenTranslationReplacesTheInflectedWord) {
    DeliveredPopup d("daneng", &hunspell());
    d.open_on("huset");
    d.rig.press("Enter");
    d.rig.press("1");
    ASSERT_TRUE(d.rig.finished());
    d.run_pump(40);
    EXPECT_EQ(d.word_line(), "house");
    EXPECT_TRUE(popup::pump_idle(d.p));
}

TEST(BaseFormPopup, OffOrWithoutHunspellsDictionaryTheWindowIsAsBefore) {
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "dravimol-popup-no-hunspell";
    std::filesystem::create_directories(empty);
    morphology::HunspellBaseForms missing({empty.string()}, morphology::Loading::at_once);
    for (dictionary::BaseForms* service :
         {static_cast<dictionary::BaseForms*>(nullptr), static_cast<dictionary::BaseForms*>(&missing)}) {
        DeliveredPopup d("daneng", service);
        d.open_on("huset");
        EXPECT_EQ(d.prompt(), NOT_FOUND_PROMPT);
        EXPECT_NE(d.highlighted(), "hus");
        d.rig.press("Esc");
    }
    EXPECT_EQ(missing.take_notes().size(), 1u);
}

}  // namespace
