// Repair of an open dictionary. The three files are read whole; every record is made
// sound so that its word and its list read exactly as before (a head with codes after
// its zero is cleaned, a tail that is damaged or lies at an unstorable offset is
// written anew at the end of .sfx, a list that is too long in an entry or lies at an
// unstorable offset is copied to the end of .rec, a tail or list beyond its file is
// dropped because nothing of it could be read); misplaced end records and a partial
// last record are removed, the words are sorted stably in the index order (on their
// stored-set text), words of one text are merged into one headword as the import
// merges them (unless their lists together hold more than a list can), and the end
// record is put last. The files are then written
// back: the index whole, the others only where they changed.
#include "dravimol-dict/dictionary_repair.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_image.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "dictionary/word_order.h"
#include "program/program.h"

namespace dravimol_dict {
namespace {

using dictionary::DictFile;
using dictionary::IndexRecord;
using dictionary::Offset;
using Entries = std::vector<std::string>;

// A dictionary file as bytes, with what the repair appended to it.
struct FileImage {
    std::string bytes;
    std::size_t original_size = 0;
    bool first_byte_changed = false;
};

struct Images {
    FileImage ndx, sfx, rec;
};

// Counts of each kind of fix, by the text that reports it.
using FixCounts = std::map<std::string, int>;

bool read_image(Program& p, DictFile file, FileImage& image) {
    if (!dictionary::read_file_image(p, file, image.bytes)) return false;
    image.original_size = image.bytes.size();
    return true;
}

std::uint32_t value_of(const Offset& offset) { return dictionary::read_offset(offset); }

// Pads the image with filler to a storable length and gives that offset.
bool reserve(FileImage& image, std::uint8_t filler, Offset& out) {
    std::uint32_t offset = dictionary::pad_to_storable(image.bytes, filler);
    if (offset >= dictionary::OFFSET_LIMIT) return false;
    out = dictionary::offset_bytes(offset);
    return true;
}

constexpr char LIST_END = static_cast<char>(dictionary::LIST_END);

class Repairer {
public:
    Repairer(const dictionary::SubstTable& table, Images& images) : table_(table), images_(images) {}

    void repair() {
        fix_first_bytes();
        end_open_lists();
        std::vector<IndexRecord> words = word_records();
        for (IndexRecord& record : words) {
            fix_word(record);
            fix_list(record);
        }
        sort_words(words);
        merge_same_words(words);
        rebuild_index(words);
    }

    FixCounts counts;
    bool all_fixed = true;

private:
    // Byte 0 of .sfx is a space and byte 0 of .rec the end byte of the empty list.
    // Lists that start at 0 are copied away first, so none reads differently.
    void fix_first_bytes() {
        FileImage& sfx = images_.sfx;
        if (sfx.bytes.empty() || sfx.bytes[0] != ' ') {
            if (sfx.bytes.empty()) sfx.bytes.push_back(' ');
            else sfx.bytes[0] = ' ';
            sfx.first_byte_changed = true;
            ++counts[".sfx: byte 0 set to a space"];
        }
        FileImage& rec = images_.rec;
        if (!rec.bytes.empty() && rec.bytes[0] == LIST_END) return;
        if (rec.bytes.empty()) {
            rec.bytes.push_back(LIST_END);
        } else {
            list_at_zero_ = dictionary::read_list(rec.bytes, 0).entries;
            moved_zero_list_ = true;
            rec.bytes[0] = LIST_END;
            rec.first_byte_changed = true;
        }
        ++counts[".rec: byte 0 set to \"*\""];
    }

    // A list that runs into the end of .rec is ended there: one end byte appended.
    void end_open_lists() {
        FileImage& rec = images_.rec;
        std::size_t last_end = rec.bytes.size();
        for (std::size_t i = rec.bytes.size(); i-- > 0;) {
            if (rec.bytes[i] == LIST_END) {
                last_end = i;
                break;
            }
        }
        bool open_tail = last_end == rec.bytes.size() ? !rec.bytes.empty() : last_end + 1 < rec.bytes.size();
        if (!open_tail) return;
        rec.bytes.push_back(LIST_END);
        ++counts[".rec: end byte appended after the last list"];
    }

    // Every record but the end records; a partial last record is dropped.
    std::vector<IndexRecord> word_records() {
        const std::string& ndx = images_.ndx.bytes;
        std::size_t whole = dictionary::whole_records(ndx);
        if (ndx.size() % dictionary::RECORD_SIZE) ++counts[".ndx: partial record after the last whole record dropped"];
        std::vector<IndexRecord> words;
        words.reserve(whole);
        bool end_last = false;
        for (std::size_t n = 0; n < whole; ++n) {
            IndexRecord record;
            dictionary::record_at(ndx, n, record);
            if (record == dictionary::END_RECORD) {
                if (n + 1 < whole) ++counts["end record before the last record removed"];
                else end_last = true;
                continue;
            }
            words.push_back(record);
        }
        if (!end_last) ++counts["end record put last"];
        return words;
    }

    // Makes the word fields sound; the word reads as before.
    void fix_word(IndexRecord& record) {
        bool gap = false;
        std::string coded = dictionary::head_codes(record, &gap);
        std::uint32_t tail_offset = value_of(record.tail_offset);
        bool sound_tail = true;
        if (tail_offset != 0) {
            bool full_head = coded.size() == static_cast<std::size_t>(dictionary::HEAD_LEN);
            dictionary::TailState state = dictionary::TailState::sound;
            coded += dictionary::read_tail(images_.sfx.bytes, tail_offset, &state);
            sound_tail = state == dictionary::TailState::sound && full_head && dictionary::storable(record.tail_offset);
        }
        if (!gap && sound_tail) return;
        if (store_word(record, coded)) ++counts["word fields written anew (the word reads as before)"];
    }

    bool store_word(IndexRecord& record, const std::string& coded) {
        IndexRecord made = record;
        made.head = {};
        std::size_t head = std::min<std::size_t>(coded.size(), dictionary::HEAD_LEN);
        std::copy_n(coded.begin(), head, made.head.begin());
        made.tail_offset = {};
        if (coded.size() > head) {
            std::size_t before = images_.sfx.bytes.size();
            if (!reserve(images_.sfx, dictionary::SFX_FILLER, made.tail_offset))
                return out_of_reach(images_.sfx, before);
            images_.sfx.bytes.append(coded, head);
            images_.sfx.bytes.push_back(0);
            if (images_.sfx.bytes.size() >= dictionary::OFFSET_LIMIT) return out_of_reach(images_.sfx, before);
        }
        record = made;
        return true;
    }

    // Makes the list sound; it reads as before. A list beyond .rec could not be read
    // at all: it becomes the empty list at offset 0.
    void fix_list(IndexRecord& record) {
        std::uint32_t offset = value_of(record.list_offset);
        if (offset == 0 && moved_zero_list_) {
            write_list(record, list_at_zero_, "list at offset 0 copied to the end of .rec");
            return;
        }
        if (offset >= images_.rec.original_size) {
            record.list_offset = {};
            ++counts["list offset beyond .rec set to the empty list"];
            return;
        }
        dictionary::ListRead list = dictionary::read_list(images_.rec.bytes, offset);
        if (list.state == dictionary::ListState::sound && dictionary::storable(record.list_offset)) return;
        write_list(record, list.entries, "list copied to the end of .rec");
    }

    bool write_list(IndexRecord& record, const Entries& entries, const std::string& fix) {
        Offset offset{};
        std::size_t before = images_.rec.bytes.size();
        if (!reserve(images_.rec, dictionary::REC_FILLER, offset)) return out_of_reach(images_.rec, before);
        for (const std::string& entry : entries) {
            images_.rec.bytes += entry;
            images_.rec.bytes.push_back(0);
        }
        images_.rec.bytes.push_back(LIST_END);
        if (images_.rec.bytes.size() >= dictionary::OFFSET_LIMIT) return out_of_reach(images_.rec, before);
        record.list_offset = offset;
        ++counts[fix];
        return true;
    }

    // A copy that would take the file past what an offset reaches is not made: the
    // file is cut back to where it was and the record keeps its damage.
    bool out_of_reach(FileImage& image, std::size_t before) {
        image.bytes.resize(before);
        all_fixed = false;
        ++counts["not copied: the file would grow past the 24-bit reach of its offsets"];
        return false;
    }

    // The text a record reads as in the stored set, for the order.
    std::string text_of(const IndexRecord& record) {
        std::string coded = dictionary::word_codes(images_.sfx.bytes, record);
        char text[dictionary::WORD_SIZE];
        dictionary::decode_stored(table_, reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
        return text;
    }

    void sort_words(std::vector<IndexRecord>& words) {
        std::vector<std::string> texts;
        texts.reserve(words.size());
        for (const IndexRecord& record : words) texts.push_back(text_of(record));
        std::vector<std::size_t> order(words.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto below = [&](std::size_t a, std::size_t b) {
            return dictionary::compare_words(texts[a].c_str(), texts[b].c_str()) < 0;
        };
        if (std::is_sorted(order.begin(), order.end(), below)) return;
        std::stable_sort(order.begin(), order.end(), below);
        std::vector<IndexRecord> sorted;
        sorted.reserve(words.size());
        for (std::size_t i : order) sorted.push_back(words[i]);
        words.swap(sorted);
        ++counts["records sorted"];
    }

    // Words of one text stand together in the sorted index, among the words equal in
    // the index order; the look-up reaches only one of them. Each later one is merged
    // into the first.
    void merge_same_words(std::vector<IndexRecord>& words) {
        std::vector<IndexRecord> kept;
        std::vector<std::string> texts;  // of the kept words, from the first equal one on
        kept.reserve(words.size());
        std::size_t equal_from = 0;
        for (const IndexRecord& record : words) {
            std::string text = text_of(record);
            if (texts.empty() || dictionary::compare_words(text.c_str(), texts.back().c_str()) != 0) {
                texts.clear();
                equal_from = kept.size();
            }
            auto same = std::find(texts.begin(), texts.end(), text);
            if (same != texts.end() &&
                merge_list(kept[equal_from + static_cast<std::size_t>(same - texts.begin())], record))
                continue;
            kept.push_back(record);
            texts.push_back(std::move(text));
        }
        words.swap(kept);
    }

    // Gives into the translations of from that it lacks; false (nothing changed) when
    // the list would then hold more than a list can, or cannot be written.
    bool merge_list(IndexRecord& into, const IndexRecord& from) {
        Entries merged = dictionary::read_list(images_.rec.bytes, value_of(into.list_offset)).entries;
        const std::size_t held = merged.size();
        std::vector<std::string> shown;
        for (const std::string& entry : merged) shown.push_back(entry_text(entry));
        for (const std::string& entry : dictionary::read_list(images_.rec.bytes, value_of(from.list_offset)).entries) {
            std::string text = entry_text(entry);
            if (std::find(shown.begin(), shown.end(), text) != shown.end()) continue;
            merged.push_back(entry);
            shown.push_back(std::move(text));
        }
        if (merged.size() > static_cast<std::size_t>(dictionary::LIST_MAX_ENTRIES)) {
            all_fixed = false;
            ++counts["headwords not merged: their lists together hold more than " +
                     std::to_string(dictionary::LIST_MAX_ENTRIES) + " translations"];
            return false;
        }
        if (merged.size() == held) {
            ++counts["headwords merged into one of the same text"];
            return true;
        }
        return write_list(into, merged, "headwords merged into one of the same text");
    }

    // A coded list entry as the picker shows it, to find a translation held twice.
    std::string entry_text(const std::string& coded) {
        char text[dictionary::WORD_SIZE];
        dictionary::decode_stored(table_, reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
        return text;
    }

    void rebuild_index(const std::vector<IndexRecord>& words) {
        std::string& ndx = images_.ndx.bytes;
        ndx.clear();
        ndx.reserve((words.size() + 1) * dictionary::RECORD_SIZE);
        auto put = [&](const IndexRecord& record) {
            ndx.append(reinterpret_cast<const char*>(&record), dictionary::RECORD_SIZE);
        };
        for (const IndexRecord& record : words) put(record);
        put(dictionary::END_RECORD);
    }

    const dictionary::SubstTable& table_;
    Images& images_;
    Entries list_at_zero_;
    bool moved_zero_list_ = false;
};

bool write_at(Program& p, DictFile file, const FileImage& image, std::size_t at, std::size_t count) {
    if (count == 0) return true;
    auto& dos = p.pc.dos();
    pc::FileHandle handle = dictionary::handle_of(p, file);
    auto length = static_cast<std::int32_t>(count);
    return dos.seek(handle, static_cast<std::int32_t>(at)) == static_cast<std::int32_t>(at) &&
           dos.write(handle, image.bytes.data() + at, length) == length;
}

// Cuts a file back to its length before the repair and opens it again.
void restore_length(Program& p, DictFile file, const FileImage& image) {
    p.pc.dos().set_length(dictionary::handle_of(p, file), static_cast<std::int32_t>(image.original_size));
    dictionary::reopen(p, file, pc::OpenMode::read_write);
}

// Appends what the repair added to a file; false (the file as it was) when the
// disk did not take it.
bool append_new_bytes(Program& p, DictFile file, const FileImage& image) {
    std::size_t added = image.bytes.size() > image.original_size ? image.bytes.size() - image.original_size : 0;
    bool written = write_at(p, file, image, image.original_size, added);
    if (!written) restore_length(p, file, image);
    return written;
}

// The records beyond the index's old length, written before a byte of the old
// records is overwritten, so that a full disk shows while nothing has changed.
bool grow_index(Program& p, const FileImage& ndx) {
    std::size_t kept = std::min(ndx.bytes.size(), ndx.original_size);
    bool written = write_at(p, DictFile::ndx, ndx, kept, ndx.bytes.size() - kept);
    if (!written) restore_length(p, DictFile::ndx, ndx);
    return written;
}

// Overwrites the old records in place and sets the index's new length.
bool rewrite_index(Program& p, const FileImage& ndx) {
    bool written =
        write_at(p, DictFile::ndx, ndx, 0, std::min(ndx.bytes.size(), ndx.original_size)) &&
        p.pc.dos().set_length(dictionary::handle_of(p, DictFile::ndx), static_cast<std::int32_t>(ndx.bytes.size()));
    dictionary::reopen(p, DictFile::ndx, pc::OpenMode::read_write);
    return written;
}

// Byte 0 of .sfx or .rec, where the repair changed it.
bool write_first_byte(Program& p, DictFile file, const FileImage& image) {
    return !image.first_byte_changed || write_at(p, file, image, 0, 1);
}

// The tails and lists first: the index then points only at what is written. The new
// tails and lists only add to their files, so until the old records are overwritten
// the dictionary reads as before, and a write that falls short until then takes
// everything written away again. Overwriting needs no more room on the disk.
bool write_repair(Program& p, const Images& images) {
    if (!append_new_bytes(p, DictFile::sfx, images.sfx)) return false;
    if (!append_new_bytes(p, DictFile::rec, images.rec)) {
        restore_length(p, DictFile::sfx, images.sfx);
        return false;
    }
    if (!grow_index(p, images.ndx)) {
        restore_length(p, DictFile::sfx, images.sfx);
        restore_length(p, DictFile::rec, images.rec);
        return false;
    }
    bool written = rewrite_index(p, images.ndx) && write_first_byte(p, DictFile::sfx, images.sfx) &&
                   write_first_byte(p, DictFile::rec, images.rec);
    dictionary::reopen(p, DictFile::sfx, pc::OpenMode::read_write);
    dictionary::reopen(p, DictFile::rec, pc::OpenMode::read_write);
    return written;
}

}  // namespace

RepairReport repair_dictionary(Program& p) {
    RepairReport report;
    dictionary::StoreLock lock(p, dictionary::LockKind::exclusive);
    Images images;
    if (!read_image(p, DictFile::ndx, images.ndx) || !read_image(p, DictFile::sfx, images.sfx) ||
        !read_image(p, DictFile::rec, images.rec)) {
        report.all_fixed = false;
        report.error = "the dictionary files cannot be read whole: nothing was changed";
        return report;
    }
    Repairer repairer(p.store.subst_table, images);
    repairer.repair();
    for (const auto& [fix, count] : repairer.counts) report.fixes.push_back(fix + ": " + std::to_string(count));
    report.all_fixed = repairer.all_fixed;
    if (repairer.counts.empty()) return report;
    if (!write_repair(p, images)) {
        report.all_fixed = false;
        report.fixes.clear();
        report.error = "cannot write the repair (the disk may be full): nothing was changed";
    }
    return report;
}

}  // namespace dravimol_dict
