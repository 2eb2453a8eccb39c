// The dictd and StarDict readers on tiny fixtures made here, and damaged sources:
// a clear error naming the file and the place, and no dictionary left behind.
#include <gtest/gtest.h>
#include <zlib.h>

#include "dictionary_reader.h"
#include "import/import_dictionary.h"
#include "import/import_error.h"
#include "import/source_files.h"
#include "import/table_rules.h"
#include "temp_folder.h"

using namespace import_test;
using dict_import::ImportOptions;
using dict_import::SourceFormat;
using namespace std::string_literals;

namespace {

// Compresses text into gzip form in memory; the window bits of 16 plus MAX_WBITS ask zlib for a
// gzip header and trailer rather than a zlib one, and the 64 extra bytes leave room for them
// beyond compressBound. One deflate call with Z_FINISH does the whole text, and the buffer is then
// cut to total_out.
std::string gzip(const std::string& text) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Writes n in the digits that dictd index lines use for offsets and lengths, most significant
// first: 65 gives 65 % 64 = 1, "B", then 65 / 64 = 1, "B", so "BB". The do-while makes 0 come out
// as "A".
std::string base64(std::size_t n) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    do {
        out.insert(out.begin(), digits[n % 64]);
        n /= 64;
    } while (n);
    return out;
}

// With reversed, bodies are appended to the .dict from the last entry back to the first, so
// offsets fall as the index goes down.
enum class TextOrder { index, reversed };  // where the entries' texts stand in the .dict

// A dictd database of the given entries (key, text), written as NAME.index and
// NAME.dict.dz; returns the .index path.
std::string write_dictd(const TempFolder& folder, const std::vector<std::pair<std::string, std::string>>& entries,
                        std::string* text_out = nullptr, TextOrder order = TextOrder::index) {
    // The text opens with the database-info entry, whose index line points at offset A (zero) and
    // spans the text written so far.
    std::string text = "00-database-info\nA test database\n",
                index = "00databaseinfo\tA\t" + base64(text.size()) + "\n";
    std::vector<std::size_t> places(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        std::size_t i = order == TextOrder::index ? n : entries.size() - 1 - n;
        const std::string& body = entries[i].second;
        // A body already in the text is not written again; its index line points at the earlier
        // copy. FREEDICT_STYLE's "haus" and "house" share one body this way.
        places[i] = text.find(body);
        if (places[i] == std::string::npos) {
            places[i] = text.size();
            text += body;
        }
    }
    // Index lines always follow the order of entries, whatever order their bodies were laid out
    // in.
    for (std::size_t i = 0; i < entries.size(); ++i)
        index += entries[i].first + "\t" + base64(places[i]) + "\t" + base64(entries[i].second.size()) + "\n";
    // text_out gets the uncompressed text, so a caller can build offsets against its true size.
    folder.write("test.dict.dz", gzip(text));
    if (text_out) *text_out = text;
    return folder.write("test.index", index).string();
}

// Every import here is named "fixture" and written into the temp folder; tests that need another
// name change it afterwards.
ImportOptions options_for(const TempFolder& folder, SourceFormat format, const std::string& source) {
    ImportOptions options;
    options.format = format;
    options.source = source;
    options.name = "fixture";
    options.folder = folder.str();
    return options;
}

// clang-format off
const std::vector<std::pair<std::string, std::string>> FREEDICT_STYLE = {
    {"haus", "Haus /haʊs/ <neut, n, sg>\n1. house, home\n2. [arch.] building <n>\n   Synonym: {Gebäude}\n\n see: {Häuser}\n"},
    {"house", "Haus /haʊs/ <neut, n, sg>\n1. house, home\n2. [arch.] building <n>\n   Synonym: {Gebäude}\n\n see: {Häuser}\n"},
    {"und/oder", "und/oder /ʊnt oːdɐ/\nand/or\n         Note: conj.\n      \"ja und/oder nein\"  - yes and/or no\n"},
    {"paragraph", "Paragraph /paʁaˈɡʁaːf/ (§) <masc, n, sg>\n [jur.] section <n>s.,  /ˈɛs/\n"},
    {"haus", "Haus /haʊs/\ncottage\n"},
    {"søster", "søster /sˈøsdɐ/ <n>\nsister … sibling\n"},
};
// clang-format on

}  // namespace

TEST(ImportDictd, ReadsHeadwordsFromHeadLinesAndTranslationsFromSenses) {
    TempFolder folder;
    std::string index = write_dictd(folder, FREEDICT_STYLE);
    auto report = dict_import::import_dictionary(options_for(folder, SourceFormat::dictd, index));
    EXPECT_EQ(report.counts.entries, 5u);  // 00database and the second key of Haus not counted
    ReadBack back = read_dictionary(folder.path(), "fixture");
    // Headwords come from the head line, not the key, so "haus" becomes "Haus"; pronunciation and
    // <...> notes go, numbered senses split at commas, a [domain] moves to the end in parentheses,
    // and Synonym, see and Note lines give no translations.
    std::vector<Word> expected = {
        {"Haus", {"house", "home", "building (arch.)", "cottage"}},
        {"Paragraph", {"section (s.) (jur.)"}},
        {"s\x94ster", {"sister ... sibling"}},  // ø becomes ö, … three dots
        {"und/oder", {"and/or"}},
    };
    EXPECT_EQ(back.words, expected);
}

// The third "haus" entry's body ends up first in the .dict under reversed order, yet "cottage"
// still comes last, so merging follows index lines, not text positions.
TEST(ImportDictd, EntriesMergeInTheOrderOfTheIndexWhereverTheirTextsStand) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"haus", "Haus\nhouse\n"}, {"haus", "Haus\nhome\n"}, {"dach", "Dach\nroof\n"}, {"haus", "Haus\ncottage\n"}};
    const std::vector<Word> expected = {{"Dach", {"roof"}}, {"Haus", {"house", "home", "cottage"}}};
    for (TextOrder order : {TextOrder::index, TextOrder::reversed}) {
        TempFolder folder;
        std::string index = write_dictd(folder, entries, nullptr, order);
        dict_import::import_dictionary(options_for(folder, SourceFormat::dictd, index));
        EXPECT_EQ(read_dictionary(folder.path(), "fixture").words, expected) << static_cast<int>(order);
    }
}

// The Russian translations become headwords, read back as code page 866 bytes; the headword both
// entries share collects "cat" and "tomcat", in index order.
TEST(ImportDictd, ReverseMakesTranslationsHeadwords) {
    TempFolder folder;
    // clang-format off
    std::string index = write_dictd(folder, {{"cat", "cat /kæt/\n1. кошка\n2. кот\n"}, {"tomcat", "tomcat /tɔmkæt/\nкот\n"}});
    auto options = options_for(folder, SourceFormat::dictd, index);
    options.name = "ruseng";
    options.reverse = true;
    dict_import::import_dictionary(options);
    ReadBack back = read_dictionary(folder.path(), "ruseng", 2);
    std::vector<Word> expected = {{"\xAA\xAE\xE2", {"cat", "tomcat"}}, {"\xAA\xAE\xE8\xAA\xA0", {"cat"}}};
    EXPECT_EQ(back.words, expected);
}

// drop_cut_phrases drops the two entries whose pronunciation shows a longer phrase, which is the
// two skipped_defective; headwords_cut_at 50 makes a head line of that length read as cut, so it
// ends in "..." and loses its letters outside the stored set.
TEST(ImportDictd, SourceRepairsForKnownDefects) {
    TempFolder folder;
    std::string index = write_dictd(folder, {
        {"house", "house /haus/\ncasa\n"},
        {"house", "house /haustʃɑːdʒ/\nservicio\n"},       // really "house charge"
        {"go", "go /goubæk/\nretroceder\n"},                // really "go back"
        {"go", "go /gou/\nir\n"},
        {"dug", "dugačka riječ koja je odrezana na pedeset znaka (u /x/\nlong\n"},
    });
    // clang-format on
    auto options = options_for(folder, SourceFormat::dictd, index);
    options.repairs.drop_cut_phrases = true;
    options.repairs.headwords_cut_at = 50;
    auto report = dict_import::import_dictionary(options);
    EXPECT_EQ(report.counts.skipped_defective, 2u);
    ReadBack back = read_dictionary(folder.path(), "fixture");
    ASSERT_EQ(back.words.size(), 3u);
    EXPECT_EQ(back.words[0].head, "dugacka rijec koja je odrezana na pedeset znaka...");
    EXPECT_EQ(back.words[1], (Word{"go", {"ir"}}));
    EXPECT_EQ(back.words[2], (Word{"house", {"casa"}}));
}

// In sd.dict, "perro\ncan" takes offsets 0 to 8, the NUL byte 9 and "gato" 10 to 13, matching the
// index entries for dog (0, 9) and cat (10, 4); each line of a text becomes its own translation.
TEST(ImportStardict, ReadsIfoIdxAndDict) {
    TempFolder folder;
    std::string dict = "perro\ncan\0gato"s;
    folder.write("sd.ifo", "StarDict's dict ifo file\nversion=2.4.2\nwordcount=2\nsametypesequence=m\n");
    // An idx entry is the NUL-ended word followed by its offset and size, each as four bytes,
    // highest byte first.
    auto entry = [](const std::string& word, std::uint32_t offset, std::uint32_t size) {
        std::string e = word + '\0';
        for (std::uint32_t v : {offset, size})
            for (int s = 24; s >= 0; s -= 8) e += static_cast<char>((v >> s) & 0xFF);
        return e;
    };
    folder.write("sd.idx", entry("cat", 10, 4) + entry("dog", 0, 9));
    folder.write("sd.dict", dict);
    dict_import::import_dictionary(options_for(folder, SourceFormat::stardict, (folder.path() / "sd.ifo").string()));
    ReadBack back = read_dictionary(folder.path(), "fixture");
    std::vector<Word> expected = {{"cat", {"gato"}}, {"dog", {"perro", "can"}}};
    EXPECT_EQ(back.words, expected);
}

// Each case builds its damaged source in a fresh folder, and the file count taken after that must
// not change, so a failed import may leave no output or temporary file.
TEST(ImportErrors, DamagedSourcesNameFileAndPlaceAndLeaveNoFiles) {
    struct Case {
        const char* what;
        std::function<ImportOptions(const TempFolder&)> make;
        std::vector<std::string> message_parts;
    };
    const std::vector<Case> cases = {
        {"truncated .dict.dz",
         [](const TempFolder& f) {
             std::string index = write_dictd(f, FREEDICT_STYLE);
             std::string dz = slurp(f.path() / "test.dict.dz");
             // Keeping half the compressed bytes cuts the stream before its end and its trailer.
             f.write("test.dict.dz", dz.substr(0, dz.size() / 2));
             return options_for(f, SourceFormat::dictd, index);
         },
         {"test.dict.dz", "ends early"}},
        {"index past the text",
         [](const TempFolder& f) {
             std::string text;
             write_dictd(f, FREEDICT_STYLE, &text);
             std::string index = f.write("test.index", "cat\tA\tB\ndog\t" + base64(text.size() - 2) + "\tZ\n").string();
             return options_for(f, SourceFormat::dictd, index);
         },
         {"test.index line 2", "dog", "past the end"}},
        {"invalid UTF-8 in a dictd entry",
         [](const TempFolder& f) {
             // 0xC3 opens a two-byte sequence, but '(' is no continuation byte.
             return options_for(f, SourceFormat::dictd, write_dictd(f, {{"bad", "bad /b/\nba\xC3(d\n"}}));
         },
         {"test.dict.dz, byte", "invalid UTF-8"}},
        {"invalid UTF-8 in tsv",
         [](const TempFolder& f) {
             return options_for(f, SourceFormat::tsv, f.write("in.tsv", "good\tok\nfine\tb\xFFo\n").string());
         },
         {"in.tsv line 2, column 7", "invalid UTF-8"}},
        {"a source that never ends",
         [](const TempFolder& f) { return options_for(f, SourceFormat::tsv, "/dev/zero"); },
         {"/dev/zero line 1: a line of more than 16 MiB", "more than a dictionary can hold"}},
        {"missing source",
         [](const TempFolder& f) { return options_for(f, SourceFormat::tsv, (f.path() / "none.tsv").string()); },
         {"none.tsv"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ImportOptions options = c.make(folder);
        int before = folder.file_count();
        try {
            dict_import::import_dictionary(options);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const dict_import::ImportError& e) {
            for (const auto& part : c.message_parts)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(folder.file_count(), before) << c.what;
    }
}

namespace {

// Three MiB of one letter compress to a small file, so only the cap on the expanded size can
// refuse it.
TEST(ImportErrors, AnArchiveThatExpandsPastWhatADictionaryHoldsIsRefused) {
    TempFolder folder;
    const std::string path = folder.write("big.dict.dz", gzip(std::string(3 << 20, 'a'))).string();
    try {
        dict_import::read_maybe_compressed(path, 1 << 20);
        ADD_FAILURE() << "no error";
    } catch (const dict_import::ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("big.dict.dz: expands to more than 1 MiB"), std::string::npos) << e.what();
    }
    // A cap equal to the expanded size is still allowed.
    EXPECT_EQ(dict_import::read_maybe_compressed(path, 3 << 20).size(),
              std::size_t{3} << 20);  // up to the cap it reads
}

// The line that is too long is named, whatever line ends come before it; the whole
// text is bounded too.
TEST(ImportErrors, ALineOrAFileTooLongIsRefusedWhileItIsRead) {
    // read_text_lines is called with 5 as the longest line and 30 as the longest text; LF, CR LF
    // and a lone CR each end one line, and within the limits the text comes back unchanged.
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // nullptr: read whole
    };
    const std::string five(5, 'x'), six(6, 'x');
    const std::vector<Case> cases = {
        {"lines up to the limit", five + "\n" + five + "\r\n" + five + "\r" + five, nullptr},
        {"first line", six + "\n", "in.txt line 1: a line of more than"},
        {"after LF", five + "\n" + six, "in.txt line 2: a line"},
        {"after CR LF", five + "\r\n\r\n" + six + "\n", "in.txt line 3: a line"},
        {"after lone CR", "a\rb\r" + six, "in.txt line 3: a line"},
        {"the whole text", std::string(31, '\n'), "in.txt: more than 30 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.write("in.txt", c.text).string();
        try {
            EXPECT_EQ(dict_import::read_text_lines(path, 5, 30), c.text);
            EXPECT_EQ(c.error, nullptr);
        } catch (const dict_import::ImportError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// Each case is a bad number, a missing tab, a broken \x escape or raw bytes; the "binary" line is
// built with its length, so its NUL byte is kept.
TEST(ImportErrors, MalformedTableSourceLinesNameTheFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no number", "abc\tx"},
        {"number and letters", "1x\tx"},
        {"number too large", "99999999999999999999\tx"},
        {"no tab", "1 x"},
        {"bad escape", "1\t\\xZZ"},
        {"short escape", "1\ta\\x4"},
        {"binary", std::string("\x01\x02\xFF\t\x00", 5)},
    };
    for (const auto& [what, line] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string path = folder.write("table.txt", "# a table\n" + line + "\n").string();
        try {
            dict_import::read_table_source(path);
            ADD_FAILURE() << "no error";
        } catch (const dict_import::ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(path + " line 2"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
