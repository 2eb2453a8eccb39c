// The table builder: every character that occurs keeps an entry of its own; the
// other slots take groups of two to four characters chosen one at a time, each
// time among the adjacent pairs of codes that occur most often when a sample of the
// text is coded with the table so far, the one that saves the most codes.
#include "import/subst_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>

#include "import/import_error.h"

namespace dict_import {
namespace {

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

// Entries being chosen: singles and groups, matched longest first. Groups are
// listed by their first two characters, so a match looks at only the few groups
// that can fit.
class Vocabulary {
public:
    Vocabulary() : groups_(256 * 256) { singles_.fill(-1); }

    int add(std::string text) {
        int id = static_cast<int>(texts_.size());
        if (text.size() == 1) singles_[static_cast<unsigned char>(text[0])] = id;
        else insert_group(text, id);
        texts_.push_back(std::move(text));
        return id;
    }
    void remove_last() {
        int id = static_cast<int>(texts_.size()) - 1;
        if (texts_.back().size() == 1) singles_[static_cast<unsigned char>(texts_.back()[0])] = -1;
        else erase_group(texts_.back(), id);
        texts_.pop_back();
    }
    // Gives the slot of group id to another group.
    void replace(int id, std::string text) {
        erase_group(texts_[static_cast<std::size_t>(id)], id);
        insert_group(text, id);
        texts_[static_cast<std::size_t>(id)] = std::move(text);
    }
    const std::string& text(int id) const { return texts_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return texts_.size(); }

    // The longest entry matching at pos: its id and length.
    std::pair<int, std::size_t> match(std::string_view text, std::size_t pos) const {
        std::size_t left = text.size() - pos;
        if (left >= 2) {
            std::uint32_t window = load(text, pos);
            for (const Item& item : groups_[pair_of(text, pos)])
                if (item.length <= left && (window & mask(item.length)) == item.bytes) return {item.id, item.length};
        }
        return {singles_[static_cast<unsigned char>(text[pos])], 1};
    }

private:
    struct Item {
        std::uint32_t bytes;
        std::uint8_t length;
        int id;
    };
    void insert_group(const std::string& text, int id) {
        auto& list = groups_[pair_of(text, 0)];
        list.push_back({pack(text), static_cast<std::uint8_t>(text.size()), id});
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.length > b.length; });
    }
    void erase_group(const std::string& text, int id) {
        auto& list = groups_[pair_of(text, 0)];
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Item& item) { return item.id == id; }),
                   list.end());
    }
    static std::size_t pair_of(std::string_view text, std::size_t pos) {
        return static_cast<unsigned char>(text[pos]) * 256u + static_cast<unsigned char>(text[pos + 1]);
    }
    std::vector<std::vector<Item>> groups_;  // by first two characters
    std::array<int, 256> singles_{};
    std::vector<std::string> texts_;
};

// The training text: a sample of the texts, one after another, each ended by a
// zero byte, with the places of every pair of adjacent bytes listed, so the texts
// holding a group are found by looking only where its first two characters stand.
struct Sample {
    std::string buffer;
    std::vector<std::uint32_t> starts;       // of each text, and one past the last
    std::vector<std::uint32_t> origins;      // the index each text has among the texts sampled
    std::vector<std::uint32_t> pair_places;  // by the pair of bytes found there, then by place
    std::vector<std::uint32_t> pair_first;   // pair_places of bytes b0 b1 begin at pair_first[b0 * 256 + b1]

    std::string_view operator[](std::size_t i) const { return text(i); }
    std::string_view text(std::size_t i) const {
        return std::string_view(buffer).substr(starts[i], starts[i + 1] - starts[i] - 1);
    }
    std::size_t size() const { return starts.size() - 1; }

    void list_pairs() {
        pair_first.assign(256 * 256 + 1, 0);
        for (std::size_t at = 0; at + 1 < buffer.size(); ++at) ++pair_first[pair_at(at) + 1];
        for (std::size_t pair = 0; pair < 256 * 256; ++pair) pair_first[pair + 1] += pair_first[pair];
        pair_places.resize(pair_first.back());
        std::vector<std::uint32_t> next(pair_first.begin(), pair_first.end() - 1);
        for (std::size_t at = 0; at + 1 < buffer.size(); ++at)
            pair_places[next[pair_at(at)]++] = static_cast<std::uint32_t>(at);
    }
    // Calls found(text) once for each text that holds needle (two characters or more),
    // in the order of the texts.
    template <typename Found>
    void each_holder(std::string_view needle, Found found) const {
        std::size_t pair = static_cast<unsigned char>(needle[0]) * 256u + static_cast<unsigned char>(needle[1]);
        std::size_t next_text_start = 0;  // of the text after the last holder found
        for (std::uint32_t k = pair_first[pair]; k < pair_first[pair + 1]; ++k) {
            std::size_t at = pair_places[k];
            if (at < next_text_start || at + needle.size() > buffer.size() ||
                std::memcmp(buffer.data() + at, needle.data(), needle.size()) != 0)
                continue;
            std::size_t text = text_at(at);
            found(text);
            next_text_start = starts[text + 1];
        }
    }
    std::size_t text_at(std::size_t offset) const {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    }

private:
    std::size_t pair_at(std::size_t at) const {
        return static_cast<unsigned char>(buffer[at]) * 256u + static_cast<unsigned char>(buffer[at + 1]);
    }
};

// Whether text i belongs to a sample that keeps a share of the texts: decided by a
// hash of i rather than by taking every so many texts, because texts come in
// rounds (a headword, then its translations) and a fixed step in step with them
// would keep only headwords or only translations.
bool kept_in_sample(std::size_t i, double share) {
    std::uint64_t x = static_cast<std::uint64_t>(i) + 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    return static_cast<double>(x >> 11) * 0x1p-53 < share;
}

// A sample of the texts holding about limit bytes (all of them if they hold less).
template <typename Texts>
Sample sample_of(const Texts& texts, std::size_t limit) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) total += texts[i].size();
    double share = total > limit ? static_cast<double>(limit) / static_cast<double>(total) : 1.0;
    Sample sample;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (share < 1.0 && !kept_in_sample(i, share)) continue;
        sample.starts.push_back(static_cast<std::uint32_t>(sample.buffer.size()));
        sample.origins.push_back(static_cast<std::uint32_t>(i));
        sample.buffer.append(std::string_view(texts[i]));
        sample.buffer += '\0';
    }
    sample.starts.push_back(static_cast<std::uint32_t>(sample.buffer.size()));
    sample.list_pairs();
    return sample;
}

std::int64_t code_count(const Vocabulary& vocabulary, std::string_view text) {
    std::int64_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) pos += vocabulary.match(text, pos).second;
    return n;
}

// Chooses the groups for the slots left after the single characters, working on the
// sample coded with the entries so far and on the counts of adjacent pairs of
// entries in it. Adding or exchanging a group changes the coding only of the texts
// holding the groups concerned, so only those are counted again.
class GroupTrainer {
public:
    GroupTrainer(Vocabulary& vocabulary, const Sample& sample, std::size_t judging_bytes, std::size_t space_slots)
        : vocabulary_(vocabulary),
          sample_(sample),
          judging_(sample_of(sample, judging_bytes)),
          judging_index_(sample.size(), -1),
          changed_in_(judging_.size(), 0),
          counts_(256 * 256, 0),
          usage_(256, 0),
          judgements_(256 * 256),
          first_group_(vocabulary.size()),
          space_slots_(space_slots) {
        for (std::size_t j = 0; j < judging_.size(); ++j)
            judging_index_[judging_.origins[j]] = static_cast<std::int32_t>(j);
        for (std::size_t i = 0; i < sample_.size(); ++i) count_pairs(sample_.text(i), +1);
    }

    // Adds up to slots groups, one at a time. The most frequent pairs are the
    // candidates; the one whose group saves the most codes when the texts holding it
    // are coded again wins. Ends early only when no pair left saves a code.
    void choose(std::size_t slots) {
        while (groups_.size() < slots) {
            ++round_;
            std::string group = best_group();
            if (group.empty()) break;
            change_coding(group, {}, [&] { vocabulary_.add(group); });
            groups_.push_back(std::move(group));
        }
    }

    // Improves the groups by exchange: while the most frequent pair occurs more often
    // than the least used group is used, that group gives its slot to the pair (a
    // group that longer groups made redundant goes first).
    void refine() {
        constexpr int MAX_ROUNDS = 64;
        for (int round = 0; round < MAX_ROUNDS && !groups_.empty(); ++round) {
            std::size_t weakest = 0;
            for (std::size_t g = 1; g < groups_.size(); ++g)
                if (usage_[first_group_ + g] < usage_[first_group_ + weakest]) weakest = g;
            std::string best = most_frequent_new_group(usage_[first_group_ + weakest] + 1, groups_[weakest][0] == ' ');
            if (best.empty()) break;
            int id = static_cast<int>(first_group_ + weakest);
            change_coding(best, groups_[weakest], [&] { vocabulary_.replace(id, best); });
            groups_[weakest] = best;
        }
    }

    const std::vector<std::string>& groups() const { return groups_; }

private:
    static constexpr std::size_t CANDIDATES = 8;

    // What judging a candidate found, true until one of its holders changes coding.
    struct Judgement {
        std::vector<std::uint32_t> holders;  // judging texts holding the candidate
        std::int64_t saving = 0;
        std::uint32_t round = 0;  // when it was judged; 0 for never
    };

    void count_pairs(std::string_view text, int sign) {
        int previous = -1;
        for (std::size_t pos = 0; pos < text.size();) {
            auto [id, length] = vocabulary_.match(text, pos);
            pos += length;
            if (id >= 0) usage_[static_cast<std::size_t>(id)] += sign;
            if (previous >= 0 && id >= 0)
                counts_[static_cast<std::size_t>(previous) * 256 + static_cast<std::size_t>(id)] += sign;
            previous = id;
        }
    }

    // Changes the vocabulary by change(), recounting the texts holding added or removed.
    template <typename Change>
    void change_coding(const std::string& added, const std::string& removed, Change change) {
        std::vector<std::size_t> holders_added, holders_removed;
        sample_.each_holder(added, [&](std::size_t text) { holders_added.push_back(text); });
        if (!removed.empty()) sample_.each_holder(removed, [&](std::size_t text) { holders_removed.push_back(text); });
        affected_.clear();
        std::set_union(holders_added.begin(), holders_added.end(), holders_removed.begin(), holders_removed.end(),
                       std::back_inserter(affected_));
        for (std::size_t text : affected_) count_pairs(sample_.text(text), -1);
        change();
        for (std::size_t text : affected_) {
            count_pairs(sample_.text(text), +1);
            if (judging_index_[text] >= 0) changed_in_[static_cast<std::size_t>(judging_index_[text])] = round_;
        }
    }

    std::string text_of(std::size_t pair) const {
        return vocabulary_.text(static_cast<int>(pair / 256)) + vocabulary_.text(static_cast<int>(pair % 256));
    }

    bool fits(std::size_t pair, std::size_t space_groups) const {
        const std::string& first = vocabulary_.text(static_cast<int>(pair / 256));
        if (first[0] == ' ' && space_groups >= space_slots_) return false;
        return first.size() + vocabulary_.text(static_cast<int>(pair % 256)).size() <= 4;
    }

    std::size_t space_groups() const {
        return static_cast<std::size_t>(
            std::count_if(groups_.begin(), groups_.end(), [](const std::string& g) { return g[0] == ' '; }));
    }

    bool still_true(const Judgement& judgement) const {
        if (judgement.round == 0) return false;
        for (std::uint32_t j : judgement.holders)
            if (changed_in_[j] >= judgement.round) return false;
        return true;
    }

    // The group of the candidate saving the most codes; empty when none saves any.
    // Candidates found to save nothing make way for the next most frequent pairs.
    std::string best_group() {
        for (;;) {
            std::vector<std::size_t> candidates = frequent_pairs();
            if (candidates.empty()) return {};
            std::size_t best = 0;
            std::int64_t best_saving = 0;
            for (std::size_t pair : candidates) {
                std::int64_t saving = judge(pair).saving;
                if (saving > best_saving) {
                    best_saving = saving;
                    best = pair;
                }
            }
            if (best_saving > 0) return text_of(best);
        }
    }

    // The most frequent pairs that fit in an entry and are not known to save nothing.
    std::vector<std::size_t> frequent_pairs() const {
        std::vector<std::pair<std::int64_t, std::size_t>> top;
        std::size_t entries = vocabulary_.size();
        std::size_t space_groups_now = space_groups();
        for (std::size_t a = 0; a < entries; ++a) {
            for (std::size_t b = 0; b < entries; ++b) {
                std::size_t pair = a * 256 + b;
                std::int64_t n = counts_[pair];
                if (n <= 1 || (top.size() == CANDIDATES && n <= top.back().first) || !fits(pair, space_groups_now))
                    continue;
                const Judgement& known = judgements_[pair];
                if (known.saving <= 0 && still_true(known)) continue;
                top.emplace_back(n, pair);
                std::sort(top.begin(), top.end(), std::greater<>());
                if (top.size() > CANDIDATES) top.pop_back();
            }
        }
        std::vector<std::size_t> pairs;
        for (auto [n, pair] : top) pairs.push_back(pair);
        return pairs;
    }

    const Judgement& judge(std::size_t pair) {
        Judgement& judgement = judgements_[pair];
        if (still_true(judgement)) return judgement;
        std::string candidate = text_of(pair);
        if (judgement.round == 0)
            judging_.each_holder(candidate,
                                 [&](std::size_t j) { judgement.holders.push_back(static_cast<std::uint32_t>(j)); });
        std::int64_t saving = 0;
        for (std::uint32_t j : judgement.holders) saving += code_count(vocabulary_, judging_.text(j));
        vocabulary_.add(candidate);
        for (std::uint32_t j : judgement.holders) saving -= code_count(vocabulary_, judging_.text(j));
        vocabulary_.remove_last();
        judgement.saving = saving;
        judgement.round = round_;
        return judgement;
    }

    // The most frequent pair occurring more than floor times whose group is new and
    // fits (the slot given up holding a space group when freeing_space).
    std::string most_frequent_new_group(std::int64_t floor, bool freeing_space) const {
        std::size_t space_groups_now = space_groups() - (freeing_space ? 1 : 0);
        std::string best;
        std::int64_t best_count = floor;
        for (std::size_t pair = 0; pair < counts_.size(); ++pair) {
            if (counts_[pair] <= best_count || !fits(pair, space_groups_now)) continue;
            std::string text = text_of(pair);
            if (std::find(groups_.begin(), groups_.end(), text) != groups_.end()) continue;
            best = text;
            best_count = counts_[pair];
        }
        return best;
    }

    Vocabulary& vocabulary_;
    const Sample& sample_;
    const Sample judging_;                     // the part of the sample candidates are judged on
    std::vector<std::int32_t> judging_index_;  // of each sample text, -1 when not judged on
    std::vector<std::uint32_t> changed_in_;    // the round in which each judging text last changed
    std::vector<std::int64_t> counts_;         // of each pair of entry ids, first * 256 + second
    std::vector<std::int64_t> usage_;          // of each entry id
    std::vector<Judgement> judgements_;        // of each pair of entry ids
    std::vector<std::string> groups_;          // entry ids first_group_ on
    std::vector<std::size_t> affected_;
    std::size_t first_group_;
    std::size_t space_slots_;
    std::uint32_t round_ = 0;
};

}  // namespace

TableEntries build_table(const std::vector<std::string_view>& texts, const TableTraining& training) {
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
    Sample sample = sample_of(texts, training.sample_bytes);
    GroupTrainer trainer(vocabulary, sample, training.judging_bytes, 117);
    trainer.choose(group_slots);
    trainer.refine();
    std::vector<std::string> groups = trainer.groups();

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
        if (code == SPACE_CODE) table[code].assign(1, ' ');
        else if (code == LIST_END_CODE) table[code] = std::string(4, static_cast<char>(dead_byte));
        else table[code] = ordered[next++];
    }
    return table;
}

FastEncoder::FastEncoder(const TableEntries& table) : first_(256 * 256 + 1, 0) {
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
            std::string entry =
                code == SPACE_CODE ? std::string(" ") : table[static_cast<std::size_t>(code)].substr(0, 4);
            if (entry.size() > 1 && static_cast<unsigned char>(entry[1]) != pair % 256) continue;
            candidates_.push_back(
                {pack(entry), static_cast<std::uint8_t>(entry.size()), static_cast<std::uint8_t>(code)});
        }
    }
    first_[256 * 256] = static_cast<std::uint32_t>(candidates_.size());
    unmatched_step_ = std::max<std::size_t>(1, table[UNMATCHED_CODE].size());
}

void FastEncoder::encode(std::string_view text, std::string& out) const {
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
