// Opening an existing dictionary through the store. The files are reached as the
// program reaches them, by DOS paths on a drive root: the drive root itself, or for a
// --dir folder a private drive root whose drive c: is that folder.
#include "dictionary_session.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "import/import_dictionary.h"
#include "pc/code_page_437.h"

namespace fs = std::filesystem;

namespace dravimol_dict {
namespace {

constexpr const char* EXTENSIONS[] = {"ndx", "sfx", "rec", "sbs"};

// The name of the entry of folder that equals name ignoring letter case, if any.
std::optional<std::string> entry_named(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return name;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(entry[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return entry;
    }
    return std::nullopt;
}

}  // namespace

DictionarySession::DictionarySession(const Arguments& arguments, const std::string& name) : name_(name) {
    if (!dict_import::valid_dictionary_name(name)) {
        error_ = "\"" + name + "\" is not a dictionary name (1 to 8 letters or digits)";
        return;
    }
    auto folder = dictionary_folder(arguments, false);
    if (!folder) {
        error_ = "no dictionary folder (install the dictionaries first, or give --dir DIR)";
        return;
    }
    folder_ = *folder;
}

DictionarySession::~DictionarySession() {
    if (opened_) dictionary::close_dictionary(*program_);
    program_.reset();
    machine_.reset();
    if (!temp_root_.empty()) {
        std::error_code ec;
        fs::remove_all(temp_root_, ec);
    }
}

bool DictionarySession::open() {
    if (!error_.empty()) return false;
    for (const char* extension : EXTENSIONS) {
        if (!entry_named(folder_, name_ + "." + extension)) {
            error_ = "no dictionary " + name_ + " in " + folder_.string() + " (" + name_ + "." + extension + " is missing)";
            return false;
        }
    }
    // The DOS folder of the dictionary: \dravimol on its drive, or the root of c:.
    std::string root;
    std::string dos_folder;
    fs::path drive = folder_.parent_path();
    std::string drive_name = drive.filename().string();
    std::error_code ec;
    fs::path real_folder = fs::canonical(folder_, ec);
    if (drive_name.size() == 1 && std::isalpha(static_cast<unsigned char>(drive_name[0])) &&
        std::tolower(drive_name[0]) >= 'c' && folder_.filename().string().size() <= 8) {
        root = drive.parent_path().string();
        dos_folder = std::string(1, static_cast<char>(std::tolower(drive_name[0]))) + ":\\" + folder_.filename().string() + "\\";
    } else {
        char pattern[] = "/tmp/dravimol-dict-XXXXXX";
        if (!mkdtemp(pattern) || ec) {
            error_ = "cannot reach " + folder_.string();
            return false;
        }
        temp_root_ = pattern;
        fs::create_directory_symlink(real_folder, temp_root_ / "c", ec);
        if (ec) {
            error_ = "cannot reach " + folder_.string();
            return false;
        }
        root = temp_root_.string();
        dos_folder = "c:\\";
    }
    machine_ = std::make_unique<pc::Pc>(root);
    program_ = std::make_unique<Program>(*machine_);
    dict_import::Charset charset = dictionary::identity_of(name_).charset;
    converter_ = std::make_unique<dict_import::TextConverter>(charset);
    config::Config& config = program_->config;
    config.cyrillic_set = dictionary::code_page_cyrillic_set(charset);
    std::string base = dos_folder + name_;
    if (base.size() + 4 >= static_cast<std::size_t>(config::PATH_SLOT_SIZE)) {
        error_ = "the path of " + name_ + " is too long for the program";
        return false;
    }
    config::set_data_paths(config.files, base);
    if (!dictionary::load_subst_table(*program_)) {
        error_ = "cannot read " + name_ + ".sbs";
        return false;
    }
    dictionary::open_dictionary(*program_);
    opened_ = true;
    return true;
}

std::string DictionarySession::to_utf8(std::string_view bytes) const {
    std::string out;
    for (char c : bytes) pc::append_utf8(out, converter_->to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

bool DictionarySession::from_utf8(std::string_view utf8, std::string& out) {
    return converter_->convert(utf8, out) == std::string::npos;
}

}  // namespace dravimol_dict
