// The table builder: every character that occurs keeps an entry of its own; the
// other slots take groups of two to four characters chosen one at a time, each
// time the adjacent pair of codes that occurs most often when the training text is
// coded with the table so far.
#include "import/subst_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "import/import_error.h"

namespace dict_import {
namespace {

constexpr std::size_t TRAINING_BYTES = 1u << 20;  // text sampled for choosing groups
constexpr std::size_t JUDGING_BYTES = 1u << 18;   // the part of it on which candidates are judged

std::uint32_t pack(std::string_view text) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return value;
}

std::uint32_t load(std::string_view text, std::size_t pos) {
    std::uint32_t value = 0;
    std::size_t n = std::min<std::size_t>(4, text.size() - pos);
    for (std::size_t i = 0; i < n; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[pos + i])) << (8 * i);
    return value;
}

std::uint32_t mask(std::size_t length) { return length >= 4 ? 0xFFFFFFFFu : (1u << (8 * length)) - 1; }

// Entries being chosen: singles and groups, matched longest first.
class Vocabulary {
public:
    int add(std::string text) {
        int id = static_cast<int>(texts_.size());
        auto& list = by_first_[static_cast<unsigned char>(text[0])];
        list.push_back({pack(text), static_cast<std::uint8_t>(text.size()), id});
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.length > b.length; });
        texts_.push_back(std::move(text));
        return id;
    }
    void remove_last() {
        const std::string& last = texts_.back();
        auto& list = by_first_[static_cast<unsigned char>(last[0])];
        int id = static_cast<int>(texts_.size()) - 1;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Item& item) { return item.id == id; }), list.end());
        texts_.pop_back();
    }
    const std::string& text(int id) const { return texts_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return texts_.size(); }

    // The longest entry matching at pos: its id and length.
    std::pair<int, std::size_t> match(std::string_view text, std::size_t pos) const {
        std::uint32_t window = load(text, pos);
        std::size_t left = text.size() - pos;
        for (const Item& item : by_first_[static_cast<unsigned char>(text[pos])])
            if (item.length <= left && (window & mask(item.length)) == item.bytes) return {item.id, item.length};
        return {-1, 1};
    }

private:
    struct Item {
        std::uint32_t bytes;
        std::uint8_t length;
        int id;
    };
    std::array<std::vector<Item>, 256> by_first_{};
    std::vector<std::string> texts_;
};

// The training text: a sample of the texts, one after another, each ended by a
// zero byte, so a group's occurrences can be found with one search.
struct Sample {
    std::string buffer;
    std::vector<std::uint32_t> starts;  // of each text, and one past the last

    std::string_view operator[](std::size_t i) const { return text(i); }
    std::string_view text(std::size_t i) const {
        return std::string_view(buffer).substr(starts[i], starts[i + 1] - starts[i] - 1);
    }
    std::size_t size() const { return starts.size() - 1; }
    // Calls found(text) once for each text that holds needle.
    template <typename Found>
    void each_holder(const std::string& needle, Found found) const {
        const char* begin = buffer.data();
        const char* end = begin + buffer.size();
        std::size_t last = SIZE_MAX;
        for (const char* at = begin; at < end;) {
            const void* hit = memmem(at, static_cast<std::size_t>(end - at), needle.data(), needle.size());
            if (!hit) break;
            std::size_t text = text_at(static_cast<std::size_t>(static_cast<const char*>(hit) - begin));
            if (text != last) found(text);
            last = text;
            at = buffer.data() + starts[text + 1];  // on to the next text
        }
    }
    std::size_t text_at(std::size_t offset) const {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    }
};

// Every so many texts, so that the sample holds about limit bytes.
template <typename Texts>
Sample sample_of(const Texts& texts, std::size_t limit) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) total += texts[i].size();
    std::size_t stride = total > limit ? (total + limit - 1) / limit : 1;
    Sample sample;
    for (std::size_t i = 0; i < texts.size(); i += stride) {
        sample.starts.push_back(static_cast<std::uint32_t>(sample.buffer.size()));
        sample.buffer.append(std::string_view(texts[i]));
        sample.buffer += '\0';
    }
    sample.starts.push_back(static_cast<std::uint32_t>(sample.buffer.size()));
    return sample;
}

std::int64_t code_count(const Vocabulary& vocabulary, std::string_view text) {
    std::int64_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) pos += vocabulary.match(text, pos).second;
    return n;
}

// Chooses up to slots groups, one at a time: the adjacent pair of entries that occurs
// most often in the sample coded with the entries so far. Adding a group changes the
// coding only of texts that contain it, so only those are counted again.
std::vector<std::string> choose_groups(Vocabulary& vocabulary, const Sample& sample, std::size_t slots,
                                       std::size_t space_slots) {
    const Sample judging = sample_of(sample, JUDGING_BYTES);
    std::vector<std::int64_t> counts(256 * 256, 0);
    auto count_text = [&](std::string_view text, int sign) {
        int previous = -1;
        for (std::size_t pos = 0; pos < text.size();) {
            auto [id, length] = vocabulary.match(text, pos);
            pos += length;
            if (previous >= 0 && id >= 0) counts[static_cast<std::size_t>(previous) * 256 + static_cast<std::size_t>(id)] += sign;
            previous = id;
        }
    };
    for (std::size_t i = 0; i < sample.size(); ++i) count_text(sample.text(i), +1);

    std::vector<std::string> groups;
    std::size_t space_groups = 0;
    std::vector<std::size_t> affected;
    while (groups.size() < slots) {
        // The most frequent pairs are candidates; the one whose group saves the most
        // codes when the texts holding it are coded again wins (judged on a part
        // of the sample, to keep large dictionaries quick).
        constexpr std::size_t CANDIDATES = 8;
        std::vector<std::pair<std::int64_t, std::size_t>> top;
        std::size_t entries = vocabulary.size();
        for (std::size_t a = 0; a < entries; ++a) {
            const std::string& first = vocabulary.text(static_cast<int>(a));
            if (first[0] == ' ' && space_groups >= space_slots) continue;
            for (std::size_t b = 0; b < entries; ++b) {
                std::int64_t n = counts[a * 256 + b];
                if (n <= 1 || first.size() + vocabulary.text(static_cast<int>(b)).size() > 4) continue;
                if (top.size() == CANDIDATES && n <= top.back().first) continue;
                top.emplace_back(n, a * 256 + b);
                std::sort(top.begin(), top.end(), std::greater<>());
                if (top.size() > CANDIDATES) top.pop_back();
            }
        }
        if (top.empty()) break;
        std::string group;
        std::int64_t best_saving = 0;
        for (auto [n, pair] : top) {
            std::string candidate = vocabulary.text(static_cast<int>(pair / 256)) + vocabulary.text(static_cast<int>(pair % 256));
            std::int64_t saving = 0;
            std::vector<std::size_t> holders;
            judging.each_holder(candidate, [&](std::size_t text) { holders.push_back(text); });
            for (std::size_t text : holders) saving += code_count(vocabulary, judging.text(text));
            vocabulary.add(candidate);
            for (std::size_t text : holders) saving -= code_count(vocabulary, judging.text(text));
            vocabulary.remove_last();
            if (saving > best_saving) {
                best_saving = saving;
                group = candidate;
            }
        }
        if (best_saving <= 1) break;
        affected.clear();
        sample.each_holder(group, [&](std::size_t text) { affected.push_back(text); });
        for (std::size_t text : affected) count_text(sample.text(text), -1);
        vocabulary.add(group);
        for (std::size_t text : affected) count_text(sample.text(text), +1);

        if (group[0] == ' ') ++space_groups;
        groups.push_back(std::move(group));
    }
    return groups;
}

// Improves the chosen groups by exchange: while the most frequent adjacent pair of
// the coded sample occurs more often than the least used group is used, that group
// gives its slot to the pair (a group that longer groups made redundant goes first).
void refine_groups(const std::vector<int>& singles, std::vector<std::string>& groups, const Sample& sample,
                   std::size_t space_slots) {
    constexpr int MAX_ROUNDS = 64;
    for (int round = 0; round < MAX_ROUNDS && !groups.empty(); ++round) {
        Vocabulary vocabulary;
        vocabulary.add(" ");
        for (int b : singles) vocabulary.add(std::string(1, static_cast<char>(b)));
        const int first_group = static_cast<int>(vocabulary.size());
        for (const auto& g : groups) vocabulary.add(g);

        std::vector<std::int64_t> counts(256 * 256, 0), usage(256, 0);
        for (std::size_t i = 0; i < sample.size(); ++i) {
            std::string_view text = sample.text(i);
            int previous = -1;
            for (std::size_t pos = 0; pos < text.size();) {
                auto [id, length] = vocabulary.match(text, pos);
                pos += length;
                if (id >= 0) ++usage[static_cast<std::size_t>(id)];
                if (previous >= 0 && id >= 0) ++counts[static_cast<std::size_t>(previous) * 256 + static_cast<std::size_t>(id)];
                previous = id;
            }
        }
        std::size_t weakest = 0;
        for (std::size_t g = 1; g < groups.size(); ++g)
            if (usage[first_group + g] < usage[first_group + weakest]) weakest = g;
        std::size_t space_groups = 0;
        for (const auto& g : groups) space_groups += g[0] == ' ';
        if (groups[weakest][0] == ' ') --space_groups;

        std::string best;
        std::int64_t best_count = usage[first_group + weakest] + 1;
        for (std::size_t pair = 0; pair < counts.size(); ++pair) {
            if (counts[pair] <= best_count) continue;
            std::string text = vocabulary.text(static_cast<int>(pair / 256)) + vocabulary.text(static_cast<int>(pair % 256));
            if (text.size() > 4 || (text[0] == ' ' && space_groups >= space_slots)) continue;
            if (std::find(groups.begin(), groups.end(), text) != groups.end()) continue;
            best = text;
            best_count = counts[pair];
        }
        if (best.empty()) break;
        groups[weakest] = best;
    }
}

}  // namespace

TableEntries build_table(const std::vector<std::string_view>& texts) {
    std::array<std::size_t, 256> frequency{};
    for (std::string_view text : texts)
        for (char c : text) ++frequency[static_cast<unsigned char>(c)];

    // Every character that occurs (the space has its own slot), most frequent first.
    std::vector<int> singles;
    for (int b = 1; b < 256; ++b)
        if (frequency[static_cast<std::size_t>(b)] && b != ' ') singles.push_back(b);
    std::stable_sort(singles.begin(), singles.end(), [&](int a, int b) { return frequency[a] > frequency[b]; });

    // Bytes that never occur: one for the unused entry 42, the others as fillers.
    std::vector<int> unused;
    for (int b = 0xFF; b >= 0x21; --b)
        if (!frequency[static_cast<std::size_t>(b)]) unused.push_back(b);
    if (singles.size() > 251 || unused.empty())
        throw ImportError("the text uses too many different characters for a substitution table");
    const int dead_byte = unused.front();

    constexpr std::size_t FREE = 253;  // 255 entries less the space and entry 42
    std::size_t single_slots = std::max<std::size_t>(singles.size(), 2);
    std::size_t group_slots = FREE - single_slots;

    Vocabulary vocabulary;
    vocabulary.add(" ");
    for (int b : singles) vocabulary.add(std::string(1, static_cast<char>(b)));
    Sample sample = sample_of(texts, TRAINING_BYTES);
    std::vector<std::string> groups = choose_groups(vocabulary, sample, group_slots, 117);
    refine_groups(singles, groups, sample, 117);

    // Entries that never match fill the slots the text leaves free: the unused
    // bytes alone, then doubled and so on.
    std::vector<std::string> fillers;
    for (std::size_t repeat = 1; repeat <= 4 && singles.size() + groups.size() + fillers.size() < FREE; ++repeat)
        for (std::size_t i = 1; i < unused.size() && singles.size() + groups.size() + fillers.size() < FREE; ++i)
            fillers.push_back(std::string(repeat, static_cast<char>(unused[i])));
    if (singles.size() + groups.size() + fillers.size() < FREE)
        throw ImportError("no bytes left to fill the substitution table");

    // Order: groups beginning with a space (they must precede entry 119), the other
    // groups, longest first, then the single characters. Longest first everywhere
    // keeps every entry ahead of the shorter entries that begin it.
    std::vector<std::string> ordered;
    auto by_length = [](const std::string& a, const std::string& b) { return a.size() > b.size(); };
    std::vector<std::string> space_groups, other_groups;
    for (auto& g : groups) (g[0] == ' ' ? space_groups : other_groups).push_back(g);
    for (auto& f : fillers) other_groups.push_back(f);
    std::stable_sort(space_groups.begin(), space_groups.end(), by_length);
    std::stable_sort(other_groups.begin(), other_groups.end(), by_length);
    ordered.insert(ordered.end(), space_groups.begin(), space_groups.end());
    for (auto& g : other_groups)
        if (g.size() > 1) ordered.push_back(g);
    for (int b : singles) ordered.push_back(std::string(1, static_cast<char>(b)));
    for (auto& g : other_groups)
        if (g.size() == 1) ordered.push_back(g);

    TableEntries table;
    std::size_t next = 0;
    for (int code = 1; code <= 255; ++code) {
        if (code == SPACE_CODE) table[code] = " ";
        else if (code == LIST_END_CODE) table[code] = std::string(4, static_cast<char>(dead_byte));
        else table[code] = ordered[next++];
    }
    return table;
}

FastEncoder::FastEncoder(const TableEntries& table, int cyrillic_set)
    : first_(256 * 256 + 1, 0), cyrillic_set_(cyrillic_set) {
    std::array<std::vector<int>, 256> by_first;
    for (int code = 1; code <= 255; ++code) {
        const std::string& entry = table[static_cast<std::size_t>(code)];
        if (code == SPACE_CODE) by_first[' '].push_back(code);
        else if (!entry.empty()) by_first[static_cast<unsigned char>(entry[0])].push_back(code);
    }
    // Byte pairs (b0, b1) with b1 = 0 stand for a text ending after b0.
    for (std::size_t pair = 0; pair < 256 * 256; ++pair) {
        first_[pair] = static_cast<std::uint32_t>(candidates_.size());
        for (int code : by_first[pair / 256]) {
            std::string entry = code == SPACE_CODE ? std::string(" ") : table[static_cast<std::size_t>(code)].substr(0, 4);
            if (entry.size() > 1 && static_cast<unsigned char>(entry[1]) != pair % 256) continue;
            candidates_.push_back({pack(entry), static_cast<std::uint8_t>(entry.size()), static_cast<std::uint8_t>(code)});
        }
    }
    first_[256 * 256] = static_cast<std::uint32_t>(candidates_.size());
    unmatched_step_ = std::max<std::size_t>(1, table[UNMATCHED_CODE].size());
}

void FastEncoder::encode(std::string_view text, std::string& out) const {
    std::string converted;
    if (cyrillic_set_ == 2) {
        converted.assign(text);
        for (char& c : converted) c = static_cast<char>(r_set_to_stored(static_cast<unsigned char>(c)));
        text = converted;
    }
    for (std::size_t pos = 0; pos < text.size();) {
        std::uint32_t window = load(text, pos);
        std::size_t left = text.size() - pos;
        std::size_t pair = window & 0xFFFF;
        pair = (pair & 0xFF) * 256 + (pair >> 8);
        int taken = UNMATCHED_CODE;
        std::size_t step = std::min(unmatched_step_, left);
        for (std::uint32_t i = first_[pair]; i < first_[pair + 1]; ++i) {
            const Candidate& c = candidates_[i];
            if (c.length <= left && (window & mask(c.length)) == c.bytes) {
                taken = c.code;
                step = c.length;
                break;
            }
        }
        out += static_cast<char>(taken);
        pos += step;
    }
}

std::string table_file_text(const TableEntries& table) {
    std::string text;
    for (int code = 1; code <= 255; ++code) {
        text += table[code];
        text += '\n';
    }
    return text;
}

}  // namespace dict_import
