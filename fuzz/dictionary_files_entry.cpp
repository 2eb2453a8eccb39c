// Arbitrary bytes as a dictionary: written to a private drive root, opened through the
// emulated PC, and read by every reader of the store and by the check and its repair.
#include "dictionary_files_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"
#include "dravimol-dict/dictionary_repair.h"
#include "pc/pc.h"
#include "program/program.h"

namespace dictionary_fuzz {
namespace {

// One flags byte and four 16-bit lengths: 1 + 4 * 2 = 9.
constexpr std::size_t HEADER_SIZE = 9;
constexpr std::uint16_t MISSING = 0xFFFF;
// Search words after the eighth are ignored.
constexpr int MAX_WORDS = 8;
// The order of both the header's lengths and the files' bytes; index 3 is the one the fixed sound
// table can replace.
constexpr const char* EXTENSIONS[4] = {"ndx", "sfx", "rec", "sbs"};

// A sound substitution table: groups, letters of both cases, digits, punctuation and
// the bytes from 80h up, 255 lines.
std::string sound_table() {
    // The two-letter groups come before the single letters they start with.
    std::vector<std::string> lines = {"th", "t", "h", "e", "ea", "-", "'", ".", ","};
    for (char c = 'a'; c <= 'z'; ++c) lines.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) lines.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) lines.emplace_back(1, c);
    // 9 + 26 + 26 + 10 gives 71 lines; bytes 80h to FFh add 128, reaching 199, so the size test
    // does not end this loop first.
    for (int b = 0x80; lines.size() < 255 && b <= 0xFF; ++b) lines.emplace_back(1, static_cast<char>(b));
    lines.resize(255, "#");
    lines[253].assign(1, '?');  // assign, not "?": GCC 12 warns falsely of an overlap
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

// Declared ahead so drive_root can register it with atexit.
void remove_drive_root();

// The drive root this process writes its dictionaries to, made once and removed at exit.
const std::string& drive_root() {
    // Never destroyed, so the exit handler still finds it.
    static const std::string& root = *new std::string([] {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array; each
        // process gets its own folder.
        char pattern[] = "/tmp/dravimol-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        std::string path = made;
        std::string folder = path + "/c";
        mkdir(folder.c_str(), 0755);
        folder += "/dravimol";
        mkdir(folder.c_str(), 0755);
        // Runs only inside the static's one initialisation, so the handler is registered once per
        // process.
        std::atexit(remove_drive_root);
        return path;
    }());
    return root;
}

void remove_drive_root() {
    std::error_code ec;
    std::filesystem::remove_all(drive_root(), ec);
}

// "ndx" gives ROOT/c/dravimol/fz.ndx, the host side of c:\dravimol\fz.ndx that set_paths names.
std::string host_path(const char* extension) { return drive_root() + "/c/dravimol/fz." + extension; }

void write_file(const char* extension, std::string_view bytes) {
    std::string path = host_path(extension);
    // O_TRUNC, so a shorter input leaves no tail of an earlier one; any failure aborts rather than
    // testing a wrong file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

struct Input {
    bool own_table = false;
    std::int16_t cyrillic_set = 0;
    std::string_view files[4];
    bool missing[4] = {};
    std::vector<std::string> words;
};

Input split(const std::uint8_t* data, std::size_t size) {
    Input input;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::uint8_t header[HEADER_SIZE] = {};
    std::memcpy(header, rest.data(), std::min(rest.size(), HEADER_SIZE));
    rest.remove_prefix(std::min(rest.size(), HEADER_SIZE));
    input.own_table = header[0] & 1;
    // Bits 1-2 give 0 to 3; the modulo turns 3 into 0.
    input.cyrillic_set = static_cast<std::int16_t>(((header[0] >> 1) & 3) % 3);
    for (int i = 0; i < 4; ++i) {
        // Little-endian: bytes 10h then 02h give 0210h, 528.
        std::uint16_t length = static_cast<std::uint16_t>(header[1 + 2 * i] | header[2 + 2 * i] << 8);
        input.missing[i] = length == MISSING;
        // A length past the data takes what is left; a missing file takes no bytes.
        std::size_t take = input.missing[i] ? 0 : std::min<std::size_t>(length, rest.size());
        input.files[i] = rest.substr(0, take);
        rest.remove_prefix(take);
    }
    while (!rest.empty() && input.words.size() < MAX_WORDS) {
        std::size_t end = rest.find('\0');
        // A word runs to the next zero byte or the end, cut to WORD_MAX; two zeros in a row give
        // an empty word.
        input.words.emplace_back(rest.substr(0, std::min<std::size_t>(end, dictionary::WORD_MAX)));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return input;
}

void set_paths(Program& p) { config::set_data_paths(p.config.files, "c:\\dravimol\\fz"); }

// Reads every page of the list at offset that the picker could reach.
void read_list(Program& p, std::uint32_t offset) {
    // Each next page starts at the entry after the last line shown, start[PAGE_LINES]; the walk
    // stops at a page with no next one or after MAX_PAGES.
    std::int32_t start = static_cast<std::int32_t>(offset);
    for (int page = 0; page < dictionary::MAX_PAGES; ++page) {
        dictionary::ListPage read = dictionary::read_list_page(p, start);
        if (!read.has_next) return;
        start = read.start[dictionary::PAGE_LINES];
    }
}

// Reads record n as the browser and the picker do.
void read_entry(Program& p, std::int32_t n) {
    std::uint8_t coded[dictionary::WORD_SIZE];
    std::uint8_t list[dictionary::OFFSET_LEN];
    dictionary::read_record(p, n, coded, list);
    char text[dictionary::WORD_SIZE];
    dictionary::decode_word(p, coded, text, sizeof text);
    read_list(p, dictionary::read_offset(list));
}

void exercise(Program& p, const Input& input) {
    dictionary::load_subst_table(p);
    dictionary::open_dictionary(p);
    std::int32_t count = dictionary::record_count(p);
    // Record numbers below, at and past both ends as well as inside, since count from fuzzed files
    // may be zero, negative or huge.
    for (std::int32_t n : {-1, 0, 1, count / 2, count - 1, count, INT32_MAX}) read_entry(p, n);
    for (const std::string& word : input.words) {
        std::int16_t found = 0;
        // The position is read whether or not found reports a match.
        std::int32_t pos = dictionary::find_word(p, count, word.c_str(), found);
        read_entry(p, pos);
    }
    // The first check runs on the unrepaired files; its result is not needed.
    dictionary::check_dictionary(p);
    dravimol_dict::RepairReport report = dravimol_dict::repair_dictionary(p);
    std::vector<std::string> left = dictionary::check_dictionary(p);
    // What the repair claims to have fixed must check clean afterwards.
    if (report.all_fixed && !left.empty()) {
        for (const std::string& problem : left) std::fprintf(stderr, "left after repair: %s\n", problem.c_str());
        std::abort();
    }
    // The machine is shared by every input, so the dictionary is closed each time.
    dictionary::close_dictionary(p);
}

}  // namespace

int run_dictionary_files(const std::uint8_t* data, std::size_t size) {
    // One machine per process, rooted at drive_root; the Program is made anew per input so no
    // setting carries over.
    static pc::Pc machine(drive_root());
    Input input = split(data, size);
    for (int i = 0; i < 4; ++i) {
        // Every file is rewritten or removed each time, so nothing from the previous input stays
        // on the shared drive.
        if (input.missing[i]) ::unlink(host_path(EXTENSIONS[i]).c_str());
        else if (i == 3 && !input.own_table) write_file(EXTENSIONS[i], sound_table());
        else write_file(EXTENSIONS[i], input.files[i]);
    }
    auto program = std::make_unique<Program>(machine);
    set_paths(*program);
    program->config.cyrillic_set = input.cyrillic_set;
    // Set 0 selects LANG_OTHER; sets 1 and 2 select LANG_RUSENG.
    program->config.language_id = input.cyrillic_set ? dictionary::LANG_RUSENG : dictionary::LANG_OTHER;
    exercise(*program, input);
    return 0;
}

}  // namespace dictionary_fuzz
