// An existing dictionary opened through the store, as the program opens it: an
// emulated PC whose drive c: is the dictionary's folder (\dravimol of the install
// drive, or the --dir folder), the file set of the dictionary, its substitution
// table and its three files; with the conversion between its code page and UTF-8.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "commands.h"
#include "encoding/letter_table.h"
#include "pc/pc.h"
#include "program/program.h"

namespace dravimol_dict {

// Read commands leave the files as they stand; only a change opens them for writing.
enum class Access { read_only, read_write };

class DictionarySession {
public:
    // Finds dictionary name; nothing is opened yet. error() tells what is missing.
    DictionarySession(const Arguments& arguments, const std::string& name);
    ~DictionarySession();
    DictionarySession(const DictionarySession&) = delete;
    DictionarySession& operator=(const DictionarySession&) = delete;

    // Loads the table and opens the files; false (with error()) when one is missing,
    // cannot be read, or (read_write) is read-only.
    bool open(Access access = Access::read_write);
    const std::string& error() const { return error_; }

    Program& program() { return *program_; }
    // Prints that another program keeps the dictionary's lock, naming it; returns EXIT_BUSY.
    int busy();
    // A text of the dictionary's code page (the screen's set) as UTF-8.
    std::string to_utf8(std::string_view bytes) const;
    // A word in UTF-8 in the dictionary's code page, spelt as headwords are (one code a
    // character, as a screen holds it); false when it is not valid UTF-8.
    bool from_utf8(std::string_view utf8, std::string& out);

private:
    // False (with error()) when one of the three files does not open for writing.
    bool writable(const std::string& base);

    std::string name_;
    std::string error_;
    std::filesystem::path folder_;  // host folder of the dictionary files
    std::unique_ptr<pc::Pc> machine_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<encoding::LetterTable> converter_;
    bool opened_ = false;
};

}  // namespace dravimol_dict
