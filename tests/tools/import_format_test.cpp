// Import of tsv sources: the files obey the dictionary format and read back as the
// entries that went in; the table obeys the program's rules and codes the way the
// program's coding does.
#include <gtest/gtest.h>

#include <random>

#include "dictionary/word_coding.h"
#include "dictionary/word_order.h"
#include "dictionary_reader.h"
#include "import/dictionary_image.h"
#include "import/import_dictionary.h"
#include "import/import_error.h"
#include "import/subst_builder.h"
#include "import/table_rules.h"
#include "import/word_list.h"
#include "temp_folder.h"

using namespace import_test;
using dict_import::ImportOptions;
using dict_import::SourceFormat;

namespace {

ImportOptions tsv_options(const TempFolder& folder, const std::string& source, const std::string& name) {
    ImportOptions options;
    options.format = SourceFormat::tsv;
    options.source = (folder.path() / source).string();
    options.name = name;
    options.folder = folder.str();
    return options;
}

}  // namespace

TEST(ImportTsv, FilesReadBackSortedMergedAndWithinLimits) {
    TempFolder folder;
    std::string long_head(77, 'x');
    std::string long_translation;
    for (int i = 0; i < 20; ++i) long_translation += "word" + std::to_string(i) + " ";
    folder.write("in.tsv",
                 // clang-format off
                 "mouse\tratón\n"
                 "house\tcasa\thogar\n"
                 "House\tCasa Blanca\n"
                 "house\tcasa\tvivienda\n"       // merged into house, casa once
                 "abracadabra\tmagia\n"          // a word longer than five codes
                 + long_head + "\tskipped\n"
                 "zebra\t" + long_translation + "\n"
                 "tab\ta\\tb\tback\\\\slash\t\tlast\n"
                 "\n"
                 "lonely\n");
    // clang-format on
    auto report = dict_import::import_dictionary(tsv_options(folder, "in.tsv", "test"));
    EXPECT_EQ(report.counts.entries, 9u);
    EXPECT_EQ(report.counts.skipped_long, 1u);
    EXPECT_EQ(report.merged_entries, 1u);
    EXPECT_LT(report.coded_bytes, report.text_bytes);

    ReadBack back = read_dictionary(folder.path(), "test");
    EXPECT_EQ(dict_import::table_rule_problem(back.lines), "");
    std::vector<std::string> heads;
    for (auto& w : back.words) heads.push_back(w.head);
    EXPECT_EQ(heads, (std::vector<std::string>{"abracadabra", "House", "house", "lonely", "mouse", "tab", "zebra"}));
    for (std::size_t i = 1; i < heads.size(); ++i)
        EXPECT_LE(dictionary::compare_words(heads[i - 1].c_str(), heads[i].c_str()), 0);
    EXPECT_EQ(back.words[1].translations, (std::vector<std::string>{"Casa Blanca"}));
    EXPECT_EQ(back.words[2].translations, (std::vector<std::string>{"casa", "hogar", "vivienda"}));
    EXPECT_EQ(back.words[0].translations, (std::vector<std::string>{"magia"}));
    EXPECT_EQ(back.words[3].translations, std::vector<std::string>{});
    EXPECT_EQ(back.words[4].translations, (std::vector<std::string>{"rat\xA2n"}));  // ó in code page 437
    EXPECT_EQ(back.words[5].translations, (std::vector<std::string>{"a b", "back\\slash", "", "last"}));
    // The long translation is cut at spaces into pieces of at most 76 characters.
    std::string joined;
    for (auto& piece : back.words[6].translations) {
        EXPECT_LE(piece.size(), 76u);
        joined += piece + " ";
    }
    EXPECT_EQ(joined, long_translation);
    EXPECT_EQ(folder.file_count(), 6);  // the source, the four files and the lock file, nothing temporary
}

TEST(DictionaryImage, OffsetsAreStorableAndFillersPadLargeFiles) {
    for (auto [offset, ok] : std::vector<std::pair<std::uint32_t, bool>>{{0, true},
                                                                         {65, true},
                                                                         {256, false},
                                                                         {257, true},
                                                                         {16640, false},
                                                                         {65536, false},
                                                                         {65601, false},
                                                                         {65793, true}})
        EXPECT_EQ(dictionary::storable(offset), ok) << offset;

    // Enough words to pass 64 KB of lists, coded with a table built for a little text.
    dict_import::EntryCollector collected(dict_import::Charset::cp437, true);
    for (int i = 0; i < 4000; ++i) {
        collected.begin_entry("headword " + std::to_string(i));
        collected.add_translation("translation " + std::to_string(i) + " of the test");
        collected.end_entry();
    }
    dict_import::WordList list = dict_import::sort_and_merge(collected);
    std::vector<std::string_view> sample = {"headword 0123456789", "translation 0123456789 of the test"};
    dict_import::TableEntries table = dict_import::build_table(sample);
    dict_import::CodedDictionary image = dict_import::build_image(collected, list, table);
    TempFolder folder;
    for (auto [ext, bytes] : {std::pair{".ndx", &image.files.ndx},
                              {".sfx", &image.files.sfx},
                              {".rec", &image.files.rec},
                              {".sbs", &image.sbs}})
        folder.write(std::string("big") + ext, *bytes);
    ReadBack back = read_dictionary(folder.path(), "big");  // checks every offset
    ASSERT_EQ(back.words.size(), 4000u);
    EXPECT_GT(back.rec.size(), 65536u);
    EXPECT_GT(back.sfx.size(), 256u);
    EXPECT_NE(back.rec.find("**"), std::string::npos);     // "*" fillers before a list at 256 and on
    EXPECT_NE(back.sfx.find("\0000"), std::string::npos);  // "0" fillers among the tails
    EXPECT_EQ(back.words[17].head, "headword 1012");
    EXPECT_EQ(back.words[17].translations, std::vector<std::string>{"translation 1012 of the test"});
}

// The least a text takes is a code for every four characters: a word list that must
// pass the 24-bit reach so is refused before any table is built.
TEST(DictionaryImage, AListThatMustPassTheReachIsRefusedBeforeCoding) {
    struct Case {
        const char* what;
        std::uint32_t words, head, translations, translation;  // counts and lengths
        const char* refused;                                   // nullptr: goes on to coding
    };
    // 4000 words of 100 translations of 160 characters: 4000 * (1 + 100 * 41) + 1 bytes.
    const Case cases[] = {
        {"lists within reach", 4000, 8, 100, 160, nullptr},
        {"lists beyond reach", 4100, 8, 100, 160, ".rec would take at least 16814101 bytes"},
        {"tails beyond reach", 1200000, 76, 0, 0, ".sfx would take at least"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dict_import::WordList list;
        list.translations.assign(c.translations, dict_import::Span{0, c.translation});
        for (std::uint32_t w = 0; w < c.words; ++w) list.words.push_back({{0, c.head}, 0, c.translations});
        try {
            dict_import::refuse_beyond_reach(list);
            EXPECT_EQ(c.refused, nullptr);
        } catch (const dict_import::ImportError& e) {
            ASSERT_NE(c.refused, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
        }
    }
}

TEST(ImportTsv, EveryKindOfLineEndEndsALine) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        TempFolder folder;
        folder.write("in.tsv", std::string("house\tcasa") + end + "mouse\tratón" + end + end + "zebra\tcebra");
        dict_import::import_dictionary(tsv_options(folder, "in.tsv", "test"));
        std::vector<std::string> heads;
        for (const auto& word : read_dictionary(folder.path(), "test").words) heads.push_back(word.head);
        EXPECT_EQ(heads, (std::vector<std::string>{"house", "mouse", "zebra"}));
    }
}

TEST(ImportTsv, RefusesToReplaceAnExistingDictionaryUnlessForced) {
    TempFolder folder;
    folder.write("in.tsv", "a\tb\n");
    folder.write("MINE.NDX", "user data");
    auto options = tsv_options(folder, "in.tsv", "mine");
    EXPECT_THROW(dict_import::import_dictionary(options), dict_import::ImportError);
    EXPECT_EQ(slurp(folder.path() / "MINE.NDX"), "user data");
    options.replace = true;
    dict_import::import_dictionary(options);
    EXPECT_EQ(read_dictionary(folder.path(), "MINE").words.size(), 1u);  // replaced under its own name
    EXPECT_EQ(folder.file_count(), 6);                                   // with its lock file

    // A file of the dictionary that is a link out of the folder is never written through.
    TempFolder outside;
    auto target = outside.write("theirs", "not ours");
    std::filesystem::remove(folder.path() / "MINE.NDX");
    std::filesystem::create_symlink(target, folder.path() / "mine.ndx");
    EXPECT_THROW(dict_import::import_dictionary(options), dict_import::ImportError);
    EXPECT_EQ(slurp(target), "not ours");
    EXPECT_EQ(folder.file_count(), 6);  // no temporary file left behind
}

TEST(ImportTsv, RussianDictionarySortsInTheStoredSetItHolds) {
    TempFolder folder;
    folder.write("in.tsv", "я\tI\nабв\tabc\nЯблоко\tapple\nёж\thedgehog\nдом\thouse\n");
    dict_import::import_dictionary(tsv_options(folder, "in.tsv", "ruseng"));
    ReadBack back = read_dictionary(folder.path(), "ruseng", 2);
    std::vector<std::string> heads;
    for (auto& w : back.words) heads.push_back(w.head);
    // Read back in code page 866 (а A0h, д A4h, ё F1h, Я 9Fh, я EFh), ordered by the
    // stored set, where capitals and small letters alternate (а 81h, д 8Bh, ё 8Fh,
    // Я FCh, я FDh).
    EXPECT_EQ(heads, (std::vector<std::string>{"\xA0\xA1\xA2", "\xA4\xAE\xAC", "\xF1\xA6", "\x9F\xA1\xAB\xAE\xAA\xAE",
                                               "\xEF"}));
    // The table holds stored-set bytes: stored 81h stands for code page 866 A0h (а).
    bool has_stored_a = false;
    for (int k = 1; k <= 255; ++k) has_stored_a |= back.lines[k].find('\x81') != std::string::npos;
    EXPECT_TRUE(has_stored_a);
}

TEST(SubstitutionTable, BuiltTableObeysTheRulesAndFastCodingMatchesTheProgram) {
    // code page 437 text, and code page 866 text, which the importer codes in the
    // stored set and the program codes from the r set under character set 2
    const std::string latin = "etaoinshrdlu cmwfgypbvkjxqz,.()-'*";
    const std::string cyrillic = "\xA0\xA1\xA2\xAE\xE0\xE1\xE2\xEF\x80\x9F\xF1 ,.";
    for (std::int16_t cyrillic_set : {std::int16_t{0}, std::int16_t{2}}) {
        const std::string& letters = cyrillic_set ? cyrillic : latin;
        std::mt19937 random(5);
        std::vector<std::string> texts, stored;
        for (int i = 0; i < 600; ++i) {
            std::string t;
            int n = 1 + static_cast<int>(random() % 30);
            for (int j = 0; j < n; ++j) t += letters[random() % letters.size()];
            texts.push_back(t);
            dictionary::screen_to_stored(cyrillic_set, t.data());
            stored.push_back(t);
        }
        std::vector<std::string_view> views(stored.begin(), stored.end());
        dict_import::TableEntries table = dict_import::build_table(views);
        EXPECT_EQ(dict_import::table_rule_problem(table), "");
        dictionary::SubstTable loaded = dictionary::parse_subst_table(dict_import::table_file_text(table));
        dict_import::FastEncoder fast(table);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::string coded;
            fast.encode(stored[i], coded);
            std::uint8_t program[dictionary::WORD_SIZE];
            dictionary::encode_word(loaded, cyrillic_set, texts[i].c_str(), program);
            ASSERT_EQ(coded, reinterpret_cast<const char*>(program)) << texts[i];
            char text[4 * dictionary::WORD_SIZE];
            dictionary::decode_word(loaded, cyrillic_set, program, text, sizeof text);
            ASSERT_EQ(text, texts[i]);
            ASSERT_EQ(coded.find('\x2A'), std::string::npos) << "code 42 would end a list";
        }
    }
}

TEST(SubstitutionTable, LargeTextsStillFillEverySlotWithGroupsTheTextUses) {
    // Headwords of four syllables and an ending, each followed by its translation, as
    // an import lists them. Syllable pairs are many and alike, so every slot can take
    // a group; small training sizes make this text count as a large one.
    const char* consonants = "bdfklmnr";
    const char* vowels = "aeio";
    const char* endings[] = {"ation", "ing", "", "s"};
    const char* words[] = {"high", "river", "field", "warm",  "water", "stone", "old",   "house",
                           "new",  "green", "bread", "small", "quick", "cold",  "light", "night"};
    std::mt19937 random(7);
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        std::string head;
        for (int s = 0; s < 4; ++s) head += {consonants[random() % 8], vowels[random() % 4]};
        texts.push_back(head + endings[random() % 4]);
        std::string translation = words[random() % 16];
        if (random() % 2) translation += std::string(" ") + words[random() % 16];
        texts.push_back(translation);
    }
    std::vector<std::string_view> views(texts.begin(), texts.end());
    std::string letters;
    for (const std::string& t : texts) letters += t;

    for (auto training : {dict_import::TableTraining{}, dict_import::TableTraining{1u << 20, 1u << 14},
                          dict_import::TableTraining{1u << 14, 1u << 12}}) {
        SCOPED_TRACE(std::to_string(training.sample_bytes) + " " + std::to_string(training.judging_bytes));
        dict_import::TableEntries table = dict_import::build_table(views, training);
        dict_import::FastEncoder fast(table);
        std::string coded;
        for (const std::string& t : texts) fast.encode(t, coded);
        EXPECT_LT(coded.size(), letters.size() * 42 / 100);
        std::string unused;
        for (int code = 1; code <= 255; ++code) {
            const std::string& entry = table[static_cast<std::size_t>(code)];
            bool own_slot_of_a_character = entry.size() == 1 && letters.find(entry) != std::string::npos;
            if (code == dict_import::LIST_END_CODE || own_slot_of_a_character) continue;
            if (coded.find(static_cast<char>(code)) == std::string::npos) unused += " " + std::to_string(code);
        }
        EXPECT_EQ(unused, "") << "entries that the text never uses";
    }
}
