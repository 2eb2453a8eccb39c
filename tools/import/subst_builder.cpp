// The table builder: every character that occurs keeps an entry of its own; the
// other slots take groups of two to four characters chosen one at a time, each
// time the adjacent pair of codes that occurs most often when the training text is
// coded with the table so far.
#include "import/subst_builder.h"

#include <algorithm>
#include <cstring>

#include "import/import_error.h"

namespace dict_import {
namespace {

constexpr std::size_t TRAINING_BYTES = 1u << 20;  // text sampled for choosing groups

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

std::vector<std::string_view> training_sample(const std::vector<std::string_view>& texts) {
    std::size_t total = 0;
    for (auto t : texts) total += t.size();
    std::size_t stride = total > TRAINING_BYTES ? (total + TRAINING_BYTES - 1) / TRAINING_BYTES : 1;
    std::vector<std::string_view> sample;
    for (std::size_t i = 0; i < texts.size(); i += stride) sample.push_back(texts[i]);
    return sample;
}

// Chooses up to slots groups by repeated pair counting over the sample.
std::vector<std::string> choose_groups(Vocabulary& vocabulary, const std::vector<std::string_view>& sample,
                                       std::size_t slots, std::size_t space_slots) {
    std::vector<std::string> groups;
    std::vector<std::uint32_t> counts(256 * 256);
    std::size_t space_groups = 0;
    while (groups.size() < slots) {
        std::fill(counts.begin(), counts.end(), 0);
        for (std::string_view text : sample) {
            int previous = -1;
            for (std::size_t pos = 0; pos < text.size();) {
                auto [id, length] = vocabulary.match(text, pos);
                pos += length;
                if (previous >= 0 && id >= 0) ++counts[static_cast<std::size_t>(previous) * 256 + static_cast<std::size_t>(id)];
                previous = id;
            }
        }
        std::size_t best = 0;
        std::uint32_t best_count = 1;  // a pair must occur at least twice
        for (std::size_t pair = 0; pair < counts.size(); ++pair) {
            if (counts[pair] <= best_count) continue;
            const std::string& a = vocabulary.text(static_cast<int>(pair / 256));
            const std::string& b = vocabulary.text(static_cast<int>(pair % 256));
            if (a.size() + b.size() > 4) continue;
            if (a[0] == ' ' && space_groups >= space_slots) continue;
            best = pair;
            best_count = counts[pair];
        }
        if (best_count <= 1) break;
        std::string group = vocabulary.text(static_cast<int>(best / 256)) + vocabulary.text(static_cast<int>(best % 256));
        if (group[0] == ' ') ++space_groups;
        vocabulary.add(group);
        groups.push_back(std::move(group));
    }
    return groups;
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
    std::vector<std::string> groups = choose_groups(vocabulary, training_sample(texts), group_slots, 117);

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

FastEncoder::FastEncoder(const TableEntries& table, int cyrillic_set) : cyrillic_set_(cyrillic_set) {
    for (int code = 1; code <= 255; ++code) {
        const std::string& entry = code == SPACE_CODE ? std::string(" ") : table[code];
        if (entry.empty()) continue;
        by_first_[static_cast<unsigned char>(entry[0])].push_back(
            {pack(entry.substr(0, 4)), static_cast<std::uint8_t>(std::min<std::size_t>(entry.size(), 4)),
             static_cast<std::uint8_t>(code)});
    }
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
        int taken = UNMATCHED_CODE;
        std::size_t step = unmatched_step_;
        for (const Candidate& c : by_first_[static_cast<unsigned char>(text[pos])]) {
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
