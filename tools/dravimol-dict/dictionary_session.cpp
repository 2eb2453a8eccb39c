// Opening an existing dictionary through the store. The files are reached as the
// program reaches them, by DOS paths, on an emulated PC whose drive c: is the
// dictionary's folder.
#include "dictionary_session.h"

#include <iostream>

#include "config/dictionary_name.h"
#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "import/import_dictionary.h"
#include "import/output_files.h"
#include "pc/code_page_437.h"
#include "pc/drive_map.h"

namespace dravimol_dict {
namespace {

// The four files every dictionary must have on drive c:; open checks them in this order and stops
// at the first one that is absent, naming it in error_.
constexpr const char* EXTENSIONS[] = {"ndx", "sfx", "rec", "sbs"};
constexpr char DRIVE = 'c';  // the drive that is the dictionary's folder

}  // namespace

// Only checks the name and finds the host folder; any failure leaves error_ set, and open then
// returns false without creating machine_ or program_.
DictionarySession::DictionarySession(const Arguments& arguments, const std::string& name) : name_(name) {
    if (!config::valid_dictionary_name(name)) {
        error_ = "\"" + name + "\" is not a dictionary name (1 to 8 letters or digits)";
        return;
    }
    auto folder = dictionary_folder(arguments, FolderUse::read);
    if (!folder) {
        error_ = "no dictionary folder (install the dictionaries first, or give --dir DIR)";
        return;
    }
    folder_ = *folder;
}

DictionarySession::~DictionarySession() {
    // opened_ is set only once an open call has run, so a session that failed earlier has nothing
    // to close.
    if (opened_) dictionary::close_dictionary(*program_);
}

bool DictionarySession::open(Access access) {
    // A constructor error makes every open call fail with that same message.
    if (!error_.empty()) return false;
    machine_ = std::make_unique<pc::Pc>(std::string());
    machine_->dos().mount(DRIVE, folder_.string());
    // For the name "daneng", base is "c:\daneng" and the first path tested is "c:\daneng.ndx".
    std::string base = std::string(1, DRIVE) + ":\\" + name_;
    for (const char* extension : EXTENSIONS) {
        // When the emulated drive does not find a file, the host folder is looked at directly to
        // tell three causes apart: two case spellings of the name, an entry that is not a regular
        // file, or no entry at all.
        if (machine_->dos().exists(base + "." + extension)) continue;
        std::string file = name_ + "." + extension;
        if (pc::DriveMap::has_case_twins(folder_.string(), file))
            error_ = file + " is ambiguous: " + folder_.string() + " holds it under two spellings of letter case";
        else if (dict_import::exists_in_folder(folder_.string(), file))  // a FIFO, a device, a folder
            error_ = file + " is not a regular file";
        else error_ = "no dictionary " + name_ + " in " + folder_.string() + " (" + file + " is missing)";
        return false;
    }
    program_ = std::make_unique<Program>(*machine_);
    encoding::Charset charset = dictionary::identity_of(name_).charset;
    converter_ = std::make_unique<encoding::LetterTable>(charset);
    config::Config& config = program_->config;
    config.cyrillic_set = dictionary::code_page_cyrillic_set(charset);
    // The store then reaches all of its files by paths built from base, that is, on drive c:.
    config::set_data_paths(config.files, base);
    if (!dictionary::load_subst_table(*program_)) {
        error_ = "cannot read " + name_ + ".sbs";
        return false;
    }
    // Opening for writing may already mend the index: every file must take writes first.
    if (access == Access::read_write && !writable(base)) return false;
    // Both calls return whether the lock was taken.
    bool locked = access == Access::read_only ? dictionary::open_dictionary_read_only(*program_)
                                              : dictionary::open_dictionary(*program_);
    // Set even when the lock was not taken, so the destructor still closes what was opened.
    opened_ = true;
    if (!locked) return true;  // the command's own hold of the lock reports it busy
    for (dictionary::DictFile file :
         {dictionary::DictFile::ndx, dictionary::DictFile::sfx, dictionary::DictFile::rec}) {
        // Only the three data files are checked here, because the .sbs table was read above; a
        // missing handle means the file did not open.
        if (dictionary::handle_of(*program_, file) != pc::INVALID_HANDLE) continue;
        std::string path = dictionary::path_of(*program_, file);
        // Keeps only the part after the last backslash, e.g. "c:\daneng.rec" becomes "daneng.rec".
        error_ = "cannot read " + path.substr(path.rfind('\\') + 1);
        return false;
    }
    return true;
}

// Each file is opened read-write and closed at once, so only the permission is tested and nothing
// is written.
bool DictionarySession::writable(const std::string& base) {
    for (const char* extension : {"ndx", "sfx", "rec"}) {
        pc::FileHandle handle = machine_->dos().open(base + "." + extension, pc::OpenMode::read_write);
        if (handle == pc::INVALID_HANDLE) {
            error_ = "cannot write " + name_ + "." + extension + " (it is read-only); nothing was changed";
            return false;
        }
        machine_->dos().close(handle);
    }
    return true;
}

int DictionarySession::busy() {
    pc::LockHolder holder = dictionary::lock_holder(*program_);
    std::string who = "another program";
    // A pid above zero names the process, with its name in brackets only when one is known, e.g.
    // pid 412 named "dict" gives "process 412 (dict)".
    if (holder.pid > 0)
        who = "process " + std::to_string(holder.pid) + (holder.name.empty() ? "" : " (" + holder.name + ")");
    std::cerr << "dravimol-dict: " << name_ << " is in use: " << who
              << " holds its lock; nothing was done, try again when it has finished\n";
    return EXIT_BUSY;
}

std::string DictionarySession::to_utf8(std::string_view bytes) const {
    std::string out;
    // The cast to uint8_t makes bytes above 127 look up codes 128 to 255, not negative values.
    for (char c : bytes) pc::append_utf8(out, converter_->character_of(static_cast<std::uint8_t>(c)));
    return out;
}

bool DictionarySession::from_utf8(std::string_view utf8, std::string& out) {
    // Success is a return of npos; any other value is taken as input that could not be converted.
    return converter_->convert(utf8, out, encoding::Spelling::cells) == std::string::npos;
}

}  // namespace dravimol_dict
