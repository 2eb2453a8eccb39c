// Small dictionaries built in the test.
#include "dictionary/fixture.h"

#include <cstdio>
#include <cstring>

#include "dictionary/dictionary_files.h"
#include "dictionary/word_coding.h"

namespace dictionary_test {

std::string sbs_file(const std::map<int, std::string>& entries, std::string_view line_end) {
    std::string text;
    for (int code = 1; code <= 255; ++code) {
        auto found = entries.find(code);
        char filler[8];
        std::snprintf(filler, sizeof filler, "#%03d", code);
        if (found != entries.end()) text += found->second;
        else text += code == 254 ? "?" : filler;
        text += line_end;
    }
    return text;
}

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

std::string codes(std::initializer_list<int> list) {
    std::string out;
    for (int c : list) out += static_cast<char>(c);
    return out;
}

void set_paths(Program& p) {
    auto& files = p.config.files;
    std::strcpy(files.ndx_path.data(), "c:\\dravimol\\test.ndx");
    std::strcpy(files.sfx_path.data(), "c:\\dravimol\\test.sfx");
    std::strcpy(files.rec_path.data(), "c:\\dravimol\\test.rec");
    std::strcpy(files.sbs_path.data(), "c:\\dravimol\\test.sbs");
}

Dict::Dict(const std::map<int, std::string>& table, std::int16_t cyrillic_set) {
    set_paths(p);
    p.config.cyrillic_set = cyrillic_set;
    write("sbs", sbs_file(table));
}

void Dict::open() {
    dictionary::load_subst_table(p);
    dictionary::open_dictionary(p);
}

std::string Dict::relative(std::string_view extension) const { return "c/dravimol/test." + std::string(extension); }
std::string Dict::file(std::string_view extension) const { return rig.read_file(relative(extension)); }
void Dict::write(std::string_view extension, std::string_view bytes) const { rig.write_file(relative(extension), bytes); }

}  // namespace dictionary_test
