// State of the dictionary store: the substitution table, the open dictionary files,
// the record through which index records are changed and the buffer through which
// they are shifted. The files' own format is dictionary_format.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dictionary/base_forms.h"
#include "dictionary/dictionary_format.h"
#include "encoding/letter_table.h"
#include "encoding/spelling_back.h"
#include "pc/dos_files.h"

struct Program;

namespace dictionary {

constexpr int SHIFT_BLOCK = 200;  // records shifted with one read and one write
constexpr int PAGE_LINES = 5;     // translations shown on one page
constexpr int MAX_PAGES = 10;     // pages of a list the picker can reach
static_assert(PAGE_LINES * MAX_PAGES == LIST_MAX_ENTRIES);

// Base forms of inflected words: the service the platform offers, and the active
// dictionary's letters between its set and the Unicode the service reads.
struct BaseFormState {
    BaseForms* service = nullptr;  // none: the program finds headwords only
    // The active dictionary's set; none when it asks for no language's base forms.
    std::unique_ptr<encoding::LetterTable> letters;
    bool cyrillic = false;  // the set is the Russian one, its table on the r set
    // The way back to Unicode, for the languages' letters it was made with.
    std::unique_ptr<encoding::SpellingBack> spelling_back;
    std::u32string spelling_letters;
};

struct Store {
    SubstTable subst_table{};  // text of each code

    pc::FileHandle ndx_handle = pc::INVALID_HANDLE;  // the index
    pc::FileHandle sfx_handle = pc::INVALID_HANDLE;  // word tails
    pc::FileHandle rec_handle = pc::INVALID_HANDLE;  // translation lists
    // The .ndx file once more, open for the life of the dictionary: it carries the
    // advisory lock that orders the changes of processes sharing the dictionary.
    pc::FileHandle lock_handle = pc::INVALID_HANDLE;
    bool read_only = false;       // opened to read: the files are never created or written
    int lock_depth = 0;           // nested holders of the lock in this program
    bool lock_exclusive = false;  // the lock held is exclusive
    bool lock_refused = false;    // the hold under way did not get (or lost) the lock

    BaseFormState base_forms;

    IndexRecord record_buf{};  // the record being read or changed
    std::array<std::uint8_t, SHIFT_BLOCK * RECORD_SIZE> shift_buf{};
};

// The store of the program's state.
Store& store_of(Program& p);
const Store& store_of(const Program& p);

// Whether the platform offers base forms (and they are not switched off).
inline bool base_forms_on(const Program& p) { return store_of(p).base_forms.service != nullptr; }

}  // namespace dictionary
