// Small dictionaries built in the test.
#include "dictionary/fixture.h"

#include <cstdio>
#include <cstring>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_image.h"
#include "dictionary/index_search.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"

namespace dictionary_test {

// Lines follow code order 1 to 255, each ended by line_end. A code missing from entries gets its
// filler, for example "#007" for code 7, and code 254 gets "?".
std::string sbs_file(const std::map<int, std::string>& entries, std::string_view line_end) {
    std::string text;
    for (int code = 1; code <= 255; ++code) {
        auto found = entries.find(code);
        char filler[8];
        // "#" with three digits and the terminator fit the eight-byte buffer for every code up to
        // 255.
        std::snprintf(filler, sizeof filler, "#%03d", code);
        if (found != entries.end()) text += found->second;
        else text += code == 254 ? "?" : filler;
        text += line_end;
    }
    return text;
}

// b to z skip t, h and e, which hold codes 1 to 5, so the remaining letters take 50 to 71 (c 51, o
// 61, w 68). Capitals take 80 to 105, digits 106 to 115, bytes 80h–AFh take 120 to 167 and bytes
// E0h–FDh take 170 to 199.
std::map<int, std::string> letter_table() {
    std::map<int, std::string> table = {{1, "th"}, {2, "t"}, {3, "h"}, {4, "e"}, {5, "ea"}, {40, "a"}, {41, "-"}};
    int code = 50;
    for (char c = 'b'; c <= 'z'; ++c)
        if (c != 't' && c != 'h' && c != 'e') table[code++] = std::string(1, c);
    code = 80;
    for (char c = 'A'; c <= 'Z'; ++c) table[code++] = std::string(1, c);
    code = 106;
    for (char c = '0'; c <= '9'; ++c) table[code++] = std::string(1, c);
    code = 120;
    for (int b = 0x80; b <= 0xAF; ++b) table[code++] = std::string(1, static_cast<char>(b));
    code = 170;
    for (int b = 0xE0; b <= 0xFD; ++b) table[code++] = std::string(1, static_cast<char>(b));
    return table;
}

// Each int becomes one char, so a 0 in the list yields an embedded zero byte in the string.
std::string codes(std::initializer_list<int> list) {
    std::string out;
    for (int c : list) out += static_cast<char>(c);
    return out;
}

// Dict::relative gives the host path c/dravimol/test.<ext> that the tests read and write for these
// files.
void set_paths(Program& p) { config::set_data_paths(p.config.files, "c:\\dravimol\\test"); }

// The .sbs file is written at once, but it is read only when open or build_dictionary loads the
// table.
Dict::Dict(const std::map<int, std::string>& table, std::int16_t cyrillic_set) {
    set_paths(p);
    p.config.cyrillic_set = cyrillic_set;
    write("sbs", sbs_file(table));
}

// The substitution table is loaded before the files are opened, and build_dictionary keeps the
// same order.
void Dict::open() {
    dictionary::load_subst_table(p);
    dictionary::open_dictionary(p);
}

std::string Dict::relative(std::string_view extension) const { return "c/dravimol/test." + std::string(extension); }
std::string Dict::file(std::string_view extension) const { return rig.read_file(relative(extension)); }
void Dict::write(std::string_view extension, std::string_view bytes) const {
    rig.write_file(relative(extension), bytes);
}

namespace {

// encode_word fills a WORD_SIZE buffer, and the result is taken up to its first zero byte.
std::string coded(const Program& p, const std::string& text) {
    std::uint8_t out[dictionary::WORD_SIZE];
    dictionary::encode_word(p, text.c_str(), out);
    return reinterpret_cast<char*>(out);
}

}  // namespace

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.word << " =";
    for (const std::string& t : entry.translations) *out << " [" << t << "]";
}

// Words reach the writer in the given order without sorting, so a test can build duplicate or
// equal words. Each translation is coded through the same table as the word.
void build_dictionary(Dict& dict, const std::vector<Entry>& entries) {
    dictionary::load_subst_table(dict.p);
    dictionary::ImageWriter writer;
    for (const Entry& entry : entries) {
        std::vector<std::string> list;
        for (const std::string& t : entry.translations) list.push_back(coded(dict.p, t));
        writer.add_word(coded(dict.p, entry.word), list);
    }
    dictionary::DictionaryImage image = writer.finish();
    dict.write("ndx", image.ndx);
    dict.write("sfx", image.sfx);
    dict.write("rec", image.rec);
    // open_dictionary is called directly because the table was already loaded above.
    dictionary::open_dictionary(dict.p);
}

std::vector<Entry> read_dictionary(Program& p) {
    std::vector<Entry> out;
    // The last record is the end record, so n stops at count - 2, and a count of 0 or 1 yields no
    // entries.
    std::int32_t count = dictionary::record_count(p);
    for (std::int32_t n = 0; n + 1 < count; ++n) {
        Entry entry;
        char text[dictionary::WORD_SIZE];
        dictionary::read_word(p, n, text);
        entry.word = text;
        dictionary::IndexRecord record;
        dictionary::read_index_record(p, n, record);
        // The list offset of the index record is where the word's first page of translations
        // starts in .rec.
        std::int32_t start = static_cast<std::int32_t>(dictionary::read_offset(record.list_offset));
        for (;;) {
            dictionary::ListPage page = dictionary::read_list_page(p, start);
            for (int i = 0; i < page.count; ++i)
                entry.translations.push_back(page.text[static_cast<std::size_t>(i)].data());
            if (!page.has_next) break;
            // start[PAGE_LINES] holds where the next page of the same list begins.
            start = page.start[dictionary::PAGE_LINES];
        }
        out.push_back(entry);
    }
    return out;
}

}  // namespace dictionary_test
