// The consistency check: the shape of the three files, the end record, the order of
// the words, no headword twice, and every tail and list that a record reaches.
#include "dictionary/dictionary_check.h"

#include <algorithm>
#include <string>

#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"
#include "dictionary/word_order.h"

namespace dictionary {
namespace {

using Problems = std::vector<std::string>;

// What is wrong with the tail at offset, or an empty text.
std::string tail_problem(std::string_view sfx, std::uint32_t offset, std::size_t head_codes) {
    // A tail continues a full head, so a record whose head holds fewer than HEAD_LEN codes yet
    // points to a tail is reported without reading the tail.
    if (head_codes < static_cast<std::size_t>(HEAD_LEN)) return "a tail after a head of fewer than 5 codes";
    TailState state = TailState::sound;
    // Only the state read_tail leaves is used here; the codes it returns are not.
    read_tail(sfx, offset, &state);
    switch (state) {
        case TailState::sound: return {};
        case TailState::beyond: return "tail offset " + std::to_string(offset) + " beyond .sfx";
        case TailState::empty: return "empty tail at " + std::to_string(offset);
        case TailState::unended: break;
    }
    // Reached for unended and for any state the switch does not name, so every state gets a
    // message.
    return "tail at " + std::to_string(offset) + " not ended within 71 codes";
}

// What is wrong with the list at offset, or an empty text.
std::string list_problem(std::string_view rec, std::uint32_t offset) {
    // read_list also gives the number of the overlong entry, used for long_entry.
    ListRead list = read_list(rec, offset);
    switch (list.state) {
        case ListState::sound: return {};
        case ListState::beyond: return "list offset " + std::to_string(offset) + " beyond .rec";
        case ListState::long_entry:
            return "list at " + std::to_string(offset) + ": entry " + std::to_string(list.long_entry) +
                   " longer than 76 codes";
        case ListState::too_long:
            return "list at " + std::to_string(offset) + ": no end byte within the " +
                   std::to_string(LIST_MAX_ENTRIES) + " entries a list holds";
        case ListState::unended: break;
    }
    return "list at " + std::to_string(offset) + " not ended before the end of .rec";
}

// Checks one record before the end record and prefixes each problem with its number n. A tail
// offset of 0 means the word has no tail, so only a nonzero one is followed. The list is followed
// for every record.
void check_record(const DictionaryImage& image, std::size_t n, const IndexRecord& record, Problems& problems) {
    auto report = [&](const std::string& text) { problems.push_back("record " + std::to_string(n) + ": " + text); };
    if (record == END_RECORD) report("an end record before the last record");
    bool gap = false;
    // gap is set when a nonzero code follows a zero inside the head, and the count of codes is
    // what tail_problem compares with HEAD_LEN.
    std::size_t codes = head_codes(record, &gap).size();
    if (gap) report("codes after a zero in the head");
    if (!storable(record.tail_offset)) report("tail offset not storable");
    if (!storable(record.list_offset)) report("list offset not storable");
    std::uint32_t tail = read_offset(record.tail_offset);
    if (tail != 0) {
        std::string problem = tail_problem(image.sfx, tail, codes);
        if (!problem.empty()) report(problem);
    }
    std::string problem = list_problem(image.rec, read_offset(record.list_offset));
    if (!problem.empty()) report(problem);
}

// The word of a record in the stored set, cut after WORD_MAX codes.
std::string stored_word(const DictionaryImage& image, const SubstTable& table, const IndexRecord& record) {
    // The codes are cut to WORD_MAX before decoding into text of WORD_SIZE bytes.
    std::string coded = word_codes(image.sfx, record).substr(0, WORD_MAX);
    char text[WORD_SIZE];
    decode_stored(table, reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
    return text;
}

}  // namespace

// Problems with the files' sizes or first bytes do not stop the check. Only an index without a
// whole record does, since then no records can be read.
std::vector<std::string> check_image(const DictionaryImage& image, const SubstTable& table) {
    Problems problems;
    if (image.ndx.size() % RECORD_SIZE != 0)
        problems.push_back(".ndx: " + std::to_string(image.ndx.size() % RECORD_SIZE) +
                           " bytes after the last whole record");
    if (image.sfx.empty() || static_cast<std::uint8_t>(image.sfx[0]) != SFX_FIRST_BYTE)
        problems.push_back(".sfx: byte 0 is not a space");
    if (image.rec.empty() || static_cast<std::uint8_t>(image.rec[0]) != REC_FIRST_BYTE)
        problems.push_back(".rec: byte 0 is not \"*\"");

    // whole_records counts complete records only, so trailing bytes reported above are ignored
    // from here on.
    std::size_t count = whole_records(image.ndx);
    if (count == 0) {
        problems.push_back(".ndx: no end record");
        return problems;
    }
    IndexRecord record{};
    record_at(image.ndx, count - 1, record);
    if (record != END_RECORD)
        problems.push_back("record " + std::to_string(count - 1) + ": the last record is not the end record");

    // compare_words decides the order, and the run is cleared whenever a word is not equal to the
    // one above. Exact duplicates are searched within the run. Example: "a", then "b" with compare
    // 0 to "a", then "a" again: the third is reported as a repeat of the first, though "b" lies
    // between them.
    std::vector<std::string> equal_run;  // the words equal in the index order up to here
    for (std::size_t n = 0; n + 1 < count; ++n) {
        record_at(image.ndx, n, record);
        check_record(image, n, record, problems);
        std::string text = stored_word(image, table, record);
        // The first record compares as greater, so it only starts the run.
        int order = equal_run.empty() ? 1 : compare_words(text.c_str(), equal_run.back().c_str());
        if (order < 0)
            problems.push_back("record " + std::to_string(n) + ": \"" + text + "\" sorts before the record above it");
        if (order != 0) equal_run.clear();
        if (std::find(equal_run.begin(), equal_run.end(), text) != equal_run.end())
            problems.push_back("record " + std::to_string(n) + ": \"" + text +
                               "\" is a headword above already: the look-up reaches only one of their lists");
        equal_run.push_back(std::move(text));
    }
    return problems;
}

// The three files are read whole under one shared hold, so the check sees them as one set. Words
// are decoded with the open dictionary's table.
std::vector<std::string> check_dictionary(Program& p) {
    StoreLock lock(p, LockKind::shared);
    DictionaryImage image;
    if (!read_file_image(p, DictFile::ndx, image.ndx) || !read_file_image(p, DictFile::sfx, image.sfx) ||
        !read_file_image(p, DictFile::rec, image.rec))
        return {"the dictionary files cannot be read whole"};
    return check_image(image, store_of(p).subst_table);
}

}  // namespace dictionary
