// The dictd reader: the .index gives each entry's place in the text (base-64
// offset and length); the entry's head line gives its headword as written.
#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

#include "import/expanded_text.h"
#include "import/head_line.h"
#include "import/import_error.h"
#include "import/source_files.h"
#include "import/sources.h"
#include "import/translation_text.h"

namespace dict_import {
namespace {

bool decode_base64_number(std::string_view text, std::uint64_t& value) {
    value = 0;
    if (text.empty() || text.size() > 10) return false;
    for (char c : text) {
        int digit;
        if (c >= 'A' && c <= 'Z') digit = c - 'A';
        else if (c >= 'a' && c <= 'z') digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9') digit = c - '0' + 52;
        else if (c == '+') digit = 62;
        else if (c == '/') digit = 63;
        else return false;
        value = value * 64 + static_cast<std::uint64_t>(digit);
    }
    return true;
}

struct IndexEntry {
    std::uint64_t offset;
    std::uint64_t length;
    std::size_t line;
};

std::string text_path_for(const std::string& index_path) {
    std::string base = index_path;
    if (base.size() > 6 && base.compare(base.size() - 6, 6, ".index") == 0) base.resize(base.size() - 6);
    for (const char* ext : {".dict.dz", ".dict"}) {
        std::string candidate = base + ext;
        if (std::FILE* f = std::fopen(candidate.c_str(), "rb")) {
            std::fclose(f);
            return candidate;
        }
    }
    throw ImportError("no " + base + ".dict.dz or " + base + ".dict beside " + index_path);
}

std::vector<IndexEntry> read_index(const std::string& path) {
    std::string data = read_text_lines(path);
    std::vector<IndexEntry> entries;
    std::unordered_set<std::uint64_t> seen;
    std::string_view rest(data);
    std::size_t line_number = 0;
    while (!rest.empty()) {
        ++line_number;
        std::string_view line = take_line(rest);
        if (line.empty()) continue;
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        IndexEntry entry{0, 0, line_number};
        if (tab2 == std::string_view::npos ||
            !decode_base64_number(line.substr(tab1 + 1, tab2 - tab1 - 1), entry.offset) ||
            !decode_base64_number(line.substr(tab2 + 1), entry.length))
            throw ImportError(place(path, line_number) + ": not \"key TAB offset TAB length\" in base 64");
        std::string_view key = line.substr(0, tab1);
        if (key.substr(0, 10) == "00database" || key.substr(0, 11) == "00-database") continue;
        if (!seen.insert(entry.offset * 0x100000000ull + entry.length).second) continue;  // another key, same entry
        entries.push_back(entry);
    }
    return entries;
}

// The key on a line of the index, read again for a message.
std::string index_key(const std::string& path, std::size_t line_number) {
    std::string data = read_text_lines(path);
    std::string_view rest(data);
    for (std::size_t n = 1; n < line_number && !rest.empty(); ++n) take_line(rest);
    std::string_view line = take_line(rest);
    return std::string(line.substr(0, line.find('\t')));
}

// The entries in the order of their text, so that the text is read once, front to back.
std::vector<std::size_t> text_order(const std::vector<IndexEntry>& entries) {
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].offset < entries[b].offset; });
    return order;
}

// The text of an entry, read on as far as it reaches; the text before it is let go.
std::string_view entry_text(ExpandedText& text, const IndexEntry& entry, const std::string& index_path) {
    text.drop_before(entry.offset);
    while (text.read_so_far() < entry.offset + entry.length) {
        if (text.read_more()) continue;
        throw ImportError(place(index_path, entry.line) + ": the entry \"" + index_key(index_path, entry.line) +
                          "\" points past the end of the text (offset " + std::to_string(entry.offset) + ", length " +
                          std::to_string(entry.length) + ", text " + std::to_string(text.read_so_far()) + " bytes)");
    }
    return text.held().substr(static_cast<std::size_t>(entry.offset - text.held_from()),
                              static_cast<std::size_t>(entry.length));
}

// A head line that keeps its text.
struct KeptHeadLine {
    std::string headword;
    std::string pronunciation;
};

// The head lines of all entries (in index order), read in a pass of their own.
std::vector<KeptHeadLine> read_head_lines(const std::string& text_path, const std::string& index_path,
                                          const std::vector<IndexEntry>& entries,
                                          const std::vector<std::size_t>& order) {
    ExpandedText text(text_path, EXPANDED_MAX);
    std::vector<KeptHeadLine> heads(entries.size());
    for (std::size_t i : order) {
        std::string_view entry = entry_text(text, entries[i], index_path);
        HeadLine head = parse_head_line(entry.substr(0, entry.find('\n')));
        heads[i] = {std::string(head.headword), std::string(head.pronunciation)};
    }
    return heads;
}

std::string pronunciation_letters(std::string_view ipa) {
    std::string out;
    for (std::size_t i = 0; i < ipa.size(); ++i) {
        // stress and length marks (U+02C8, U+02CC, U+02D0) are not sounds
        if (static_cast<unsigned char>(ipa[i]) == 0xCB && i + 1 < ipa.size()) {
            auto next = static_cast<unsigned char>(ipa[i + 1]);
            if (next == 0x88 || next == 0x8C || next == 0x90) {
                ++i;
                continue;
            }
        }
        out += ipa[i];
    }
    return out;
}

// Entries whose pronunciation shows that the source cut a phrase to its first word:
// it extends the pronunciation of another entry of the same headword by two or more
// characters, or is three or more characters longer than the headword.
std::vector<bool> find_cut_phrases(const std::vector<HeadLine>& heads) {
    std::map<std::string_view, std::vector<std::string>> sounds;
    std::vector<std::string> letters(heads.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        letters[i] = pronunciation_letters(heads[i].pronunciation);
        sounds[heads[i].headword].push_back(letters[i]);
    }
    std::vector<bool> cut(heads.size(), false);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        if (heads[i].pronunciation.empty()) continue;
        std::size_t own = utf8_length(letters[i]);
        if (own >= utf8_length(heads[i].headword) + 3) cut[i] = true;
        for (const std::string& other : sounds[heads[i].headword])
            if (!other.empty() && letters[i].size() > other.size() && letters[i].compare(0, other.size(), other) == 0 &&
                own >= utf8_length(other) + 2)
                cut[i] = true;
    }
    return cut;
}

}  // namespace

std::size_t add_body(std::string_view body, EntryCollector& out) {
    std::vector<std::string> items;
    const char* start = body.data();
    while (!body.empty()) {
        std::size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        std::size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ') ++indent;
        std::string_view content = line.substr(indent);
        if (content.empty() || indent > 1) continue;
        if (content.substr(0, 4) == "see:" || content.substr(0, 5) == "Note:" || content.substr(0, 8) == "Synonym:" ||
            content.substr(0, 9) == "Synonyms:")
            continue;
        items.clear();
        split_sense(strip_sense_number(content), items);
        for (const std::string& item : items) {
            std::size_t bad = out.add_translation(item);
            if (bad != std::string_view::npos) return static_cast<std::size_t>(content.data() - start);
        }
    }
    return std::string_view::npos;
}

namespace {

// Entries whose phrase the source cut, when that repair is asked for.
std::vector<bool> cut_entries(const std::string& text_path, const std::string& index_path,
                              const std::vector<IndexEntry>& entries, const std::vector<std::size_t>& order,
                              const SourceRepairs& repairs) {
    if (!repairs.drop_cut_phrases) return std::vector<bool>(entries.size(), false);
    std::vector<KeptHeadLine> kept = read_head_lines(text_path, index_path, entries, order);
    std::vector<HeadLine> heads(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) heads[i] = {kept[i].headword, kept[i].pronunciation};
    return find_cut_phrases(heads);
}

// Collects one entry from its text.
void collect_entry(std::string_view entry, const IndexEntry& at, const std::string& text_path,
                   const std::string& index_path, const SourceRepairs& repairs, EntryCollector& out) {
    std::size_t head_end = entry.find('\n');
    HeadLine head = parse_head_line(entry.substr(0, head_end));
    std::string_view body = head_end == std::string_view::npos ? std::string_view() : entry.substr(head_end + 1);
    std::string_view headword = head.headword;
    std::string marked;
    if (repairs.headwords_cut_at && utf8_length(headword) == repairs.headwords_cut_at) {
        marked = mark_cut_headword(headword);
        headword = marked;
    }
    auto fail = [&](std::size_t byte) {
        throw ImportError(text_path + ", byte " + std::to_string(at.offset + byte) + " (entry of " +
                          place(index_path, at.line) + "): invalid UTF-8");
    };
    if (std::size_t bad = out.begin_entry(headword); bad != std::string_view::npos) {
        bool as_written = headword.data() == head.headword.data();  // a marked headword has no byte of its own
        fail(static_cast<std::size_t>(head.headword.data() - entry.data()) + (as_written ? bad : 0));
    }
    if (std::size_t bad = add_body(body, out); bad != std::string_view::npos)
        fail(static_cast<std::size_t>(body.data() - entry.data()) + bad);
    out.end_entry();
}

}  // namespace

// The text is read front to back and each entry collected as its text arrives; the
// words are then put back in the order of the index, the order the source gives.
void read_dictd(const std::string& index_path, EntryCollector& out, const SourceRepairs& repairs) {
    std::string text_path = text_path_for(index_path);
    std::vector<IndexEntry> entries = read_index(index_path);
    std::vector<std::size_t> order = text_order(entries);
    std::vector<bool> cut = cut_entries(text_path, index_path, entries, order, repairs);

    ExpandedText text(text_path, EXPANDED_MAX);
    std::size_t first_word = out.words().size();
    std::vector<std::size_t> word_places;  // the index place of each word collected here
    for (std::size_t i : order) {
        std::string_view entry = entry_text(text, entries[i], index_path);
        if (cut[i]) {
            ++out.counts().entries;
            ++out.counts().skipped_defective;
            continue;
        }
        std::size_t before = out.words().size();
        collect_entry(entry, entries[i], text_path, index_path, repairs, out);
        if (out.words().size() > before) word_places.push_back(i);
    }
    out.order_words(first_word, word_places);
}

}  // namespace dict_import
