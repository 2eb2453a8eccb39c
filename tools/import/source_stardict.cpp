// The StarDict reader: .ifo (counts and the type sequence), .idx (headword,
// offset, size) and the definitions in .dict or .dict.dz. Plain-text and markup
// definitions are read; markup loses its tags.
#include <cstdint>
#include <cstring>

#include "import/import_error.h"
#include "import/source_files.h"
#include "import/sources.h"

namespace dict_import {
namespace {

// What the reader keeps from the .ifo: the type sequence that every definition shares (empty when
// the .ifo gives none) and the width of the .idx offsets, which stays 32 bits unless a line reads
// exactly idxoffsetbits=64.
struct Ifo {
    std::string same_type_sequence;
    int offset_bits = 32;
};

// A trailing .ifo is cut off; a path that is only ".ifo", or that lacks the ending, stays whole,
// and the .idx and .dict are then looked for at that path plus their extension.
std::string base_of(const std::string& ifo_path) {
    if (ifo_path.size() > 4 && ifo_path.compare(ifo_path.size() - 4, 4, ".ifo") == 0)
        return ifo_path.substr(0, ifo_path.size() - 4);
    return ifo_path;
}

// The file must start with the StarDict header; its other lines are key=value and end at LF, with
// a CR before the LF dropped. A later sametypesequence line replaces an earlier one, other keys
// are ignored, and any idxoffsetbits value other than 64 keeps 32.
Ifo read_ifo(const std::string& path) {
    std::string data = read_whole_file(path);
    if (data.rfind("StarDict's dict ifo file", 0) != 0) throw ImportError(path + " line 1: not a StarDict .ifo file");
    Ifo ifo;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // 17 is the length of "sametypesequence=".
        if (line.rfind("sametypesequence=", 0) == 0) ifo.same_type_sequence = line.substr(17);
        if (line == "idxoffsetbits=64") ifo.offset_bits = 64;
        start = end + 1;
    }
    return ifo;
}

// The compressed .dict.dz is preferred. A candidate is taken as soon as it opens, and its text is
// returned whole (expanded when gzip-compressed), so the .idx offsets index it directly.
std::string open_dict(const std::string& base) {
    for (const char* ext : {".dict.dz", ".dict"}) {
        std::string candidate = base + ext;
        if (std::FILE* f = std::fopen(candidate.c_str(), "rb")) {
            std::fclose(f);
            return read_maybe_compressed(candidate);
        }
    }
    throw ImportError("no " + base + ".dict.dz or " + base + ".dict beside the .ifo file");
}

// Most significant byte first: the bytes 00 00 01 02 give 258. The caller has already checked that
// pos + bytes lies within data.
std::uint64_t read_big_endian(const std::string& data, std::size_t pos, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value * 256 + static_cast<unsigned char>(data[pos + static_cast<std::size_t>(i)]);
    return value;
}

// Markup without its tags, with the five common entities decoded.
std::string strip_markup(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A tag is skipped up to its closing >; a line break or paragraph tag becomes a newline
        // and any other tag vanishes. A < with no > after it ends the output, dropping the rest of
        // the text.
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) break;
            std::string_view tag = text.substr(i, close - i + 1);
            if (tag == "<br>" || tag == "<br/>" || tag == "<br />" || tag.substr(0, 3) == "<p>" || tag == "</p>")
                out += '\n';
            i = close;
            continue;
        }
        // Only these five named entities are decoded; any other & is copied as is. Moving i by the
        // name's length less one lets the loop's ++i land just past the semicolon.
        if (text[i] == '&') {
            static const std::pair<const char*, char> ENTITIES[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool matched = false;
            for (auto [name, c] : ENTITIES) {
                if (text.substr(i, std::strlen(name)) == name) {
                    out += c;
                    i += std::strlen(name) - 1;
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        out += text[i];
    }
    return out;
}

// Only the lower-case types listed here count as text, and of these g, x, h, k and w are markup
// that loses its tags; the bytes of every other type are passed over.
bool is_text_type(char type) { return std::strchr("mlgxyhkw", type) != nullptr; }
bool is_markup_type(char type) { return std::strchr("gxhkw", type) != nullptr; }

// The text parts of one definition, one after another with line breaks between.
std::string definition_text(std::string_view data, const std::string& sequence) {
    std::string text;
    auto add = [&](char type, std::string_view part) {
        if (!is_text_type(type)) return;
        if (!text.empty()) text += '\n';
        text += is_markup_type(type) ? strip_markup(part) : std::string(part);
    };
    std::size_t pos = 0;
    // A lower-case type is a string ended by NUL; other types carry a 4-byte big-endian size
    // first. The last part of a type sequence has neither, and runs to the end of data. Returns
    // false when a size field would run past the data.
    auto take = [&](char type, bool last) {
        if (type >= 'a' && type <= 'z') {
            std::size_t end = last ? data.size() : data.find('\0', pos);
            if (end == std::string_view::npos) end = data.size();
            add(type, data.substr(pos, end - pos));
            // After a string with no NUL, pos lies one past data, which the loops below test for.
            pos = end + 1;
        } else {
            std::size_t size = data.size();
            if (!last) {
                if (pos + 4 > data.size()) return false;
                size = 0;
                for (int i = 0; i < 4; ++i)
                    size = size * 256 + static_cast<unsigned char>(data[pos + static_cast<std::size_t>(i)]);
                pos += 4;
            } else {
                size = data.size() - pos;
            }
            // The size is clamped, so pos never passes data.size(): a size of 100 with 10 bytes
            // left moves pos by 10.
            pos += std::min(size, data.size() - pos);
        }
        return true;
    };
    // With a sametypesequence the .ifo gives the types and no type byte precedes a part; without
    // one, each part begins with its own type byte and parts follow until the data ends.
    if (!sequence.empty()) {
        for (std::size_t i = 0; i < sequence.size() && pos <= data.size(); ++i)
            if (!take(sequence[i], i + 1 == sequence.size())) break;
    } else {
        while (pos < data.size()) {
            char type = data[pos++];
            if (!take(type, false)) break;
        }
    }
    return text;
}

}  // namespace

// The .idx is walked once, in its own order. Each record is a NUL-terminated headword, then an
// offset of 4 or 8 bytes and a 4-byte size, both big-endian, that place the definition in the
// whole .dict text. Each record becomes one entry of out: begun with the headword, filled by
// add_body from the definition's text parts, then ended.
void read_stardict(const std::string& ifo_path, EntryCollector& out) {
    Ifo ifo = read_ifo(ifo_path);
    std::string base = base_of(ifo_path);
    std::string idx_path = base + ".idx";
    std::string idx = read_maybe_compressed(idx_path);
    std::string dict = open_dict(base);
    // 8 for idxoffsetbits=64, otherwise 4.
    const int number_bytes = ifo.offset_bits / 8;
    std::size_t pos = 0;
    std::size_t number = 0;
    while (pos < idx.size()) {
        ++number;
        std::size_t end = idx.find('\0', pos);
        // The NUL and both numbers must lie within idx, so read_big_endian never reads past it.
        if (end == std::string::npos || end + 1 + static_cast<std::size_t>(number_bytes) + 4 > idx.size())
            throw ImportError(idx_path + ", byte " + std::to_string(pos) + " (entry " + std::to_string(number) +
                              "): the index ends inside an entry");
        std::string_view word(idx.data() + pos, end - pos);
        std::uint64_t offset = read_big_endian(idx, end + 1, number_bytes);
        std::uint64_t size = read_big_endian(idx, end + 1 + static_cast<std::size_t>(number_bytes), 4);
        pos = end + 1 + static_cast<std::size_t>(number_bytes) + 4;
        // Comparing size with dict.size() - offset, after offset is known to be in range, keeps
        // offset + size from overflowing.
        if (offset > dict.size() || size > dict.size() - offset)
            throw ImportError(idx_path + ", entry " + std::to_string(number) + " (\"" + std::string(word) +
                              "\"): points past the end of the definitions (offset " + std::to_string(offset) +
                              ", size " + std::to_string(size) + ", " + std::to_string(dict.size()) + " bytes)");
        if (std::size_t bad = out.begin_entry(word); bad != std::string_view::npos)
            throw ImportError(idx_path + ", byte " + std::to_string(end - word.size() + bad) + ": invalid UTF-8");
        std::string text = definition_text(std::string_view(dict).substr(offset, size), ifo.same_type_sequence);
        if (std::size_t bad = add_body(text, out); bad != std::string_view::npos)
            throw ImportError(base + " definitions, byte " + std::to_string(offset + bad) + " (entry \"" +
                              std::string(word) + "\"): invalid UTF-8");
        out.end_entry();
    }
}

}  // namespace dict_import
