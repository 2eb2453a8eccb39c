// Reading and writing the fields of dravimol.ini.
#include "config/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "config/config_state.h"
#include "config/text_fields.h"
#include "program/machine.h"

namespace config {
namespace {

// The settings file, open for the life of one operation.
class SettingsFile {
public:
    SettingsFile(Program& p, pc::OpenMode mode)
        : dos_(machine_of(p).dos()), handle_(dos_.open(slot_text(config_of(p).files.ini_path), mode)) {}
    ~SettingsFile() { dos_.close(handle_); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // count bytes at offset into out; bytes beyond the end of the file read as blanks.
    void read(std::int32_t offset, std::int32_t count, char* out) {
        std::memset(out, ' ', static_cast<std::size_t>(count));
        if (dos_.seek(handle_, offset) == offset) dos_.read(handle_, out, count);
    }

    void write(std::int32_t offset, std::string_view text) {
        if (dos_.seek(handle_, offset) == offset)
            dos_.write(handle_, text.data(), static_cast<std::int32_t>(text.size()));
    }

    bool mode_on(std::int32_t offset) {
        char field[MODE_READ_WIDTH];
        read(offset, MODE_READ_WIDTH, field);
        return same_folded({field, MODE_READ_WIDTH}, "ON");
    }

    std::int16_t number(std::int32_t offset) {
        char field[NUMBER_FIELD_WIDTH];
        read(offset, NUMBER_FIELD_WIDTH, field);
        return parse_number({field, NUMBER_FIELD_WIDTH});
    }

    void entry(std::int32_t n, ListEntry& out) {
        read(list_entry_offset(n), NAME_FIELD_WIDTH, out.data());
        out[NAME_FIELD_WIDTH] = '\0';
    }

private:
    pc::DosFiles& dos_;
    pc::FileHandle handle_;
};

// More entries than dict_number can address mean a damaged file.
constexpr std::uint16_t MAX_ENTRIES = 32767;

std::uint16_t count_entries(SettingsFile& file) {
    std::uint16_t count = 0;
    ListEntry entry{};
    for (file.entry(count, entry); entry[0] != ' ' && count < MAX_ENTRIES; file.entry(count, entry)) ++count;
    return count;
}

std::string_view on_off(std::uint8_t flag) { return flag ? "ON " : "OFF"; }

// A name as a list entry holds it: at most 8 characters, blank-padded.
class NamePadding {
public:
    explicit NamePadding(const char* name) {
        std::memset(text_, ' ', sizeof text_);
        std::memcpy(text_, name, std::min(std::strlen(name), sizeof text_));
    }
    std::string_view text() const { return {text_, sizeof text_}; }

private:
    char text_[NAME_FIELD_WIDTH];
};

// Whether the padded name can join the list: added when it can, nothing written.
NameAppend place_for(SettingsFile& file, const Config& c, std::string_view padded) {
    ListEntry entry{};
    for (std::int32_t n = 0; n < c.dict_count; ++n) {
        file.entry(n, entry);
        if (same_folded({entry.data(), NAME_FIELD_WIDTH}, padded)) return NameAppend::listed;
    }
    // The list ends at a blank entry: one must follow the new name (or the file end,
    // which reads as blanks), else the text after the list would read as names.
    file.entry(c.dict_count + 1, entry);
    return entry[0] != ' ' ? NameAppend::full : NameAppend::added;
}

}  // namespace

ListEntry read_settings(Program& p) {
    Config& c = config_of(p);
    SettingsFile file(p, pc::OpenMode::read);
    c.dict_count = count_entries(file);
    c.dict_mode = file.mode_on(DICT_MODE_FIELD);
    c.auto_mode = file.mode_on(AUTO_MODE_FIELD) && !c.dict_mode;
    c.auto_beep = file.mode_on(AUTO_BEEP_FIELD) && !c.dict_mode && c.auto_mode;
    c.text_mode = file.mode_on(TEXT_MODE_FIELD) && !c.dict_mode && !c.auto_mode;

    // The number field's own text stands as the name when it names no entry.
    ListEntry name{};
    file.read(DICT_NUMBER_FIELD, NUMBER_FIELD_WIDTH, name.data());
    c.dict_number = static_cast<std::int16_t>(parse_number({name.data(), NUMBER_FIELD_WIDTH}) - 1);
    if (c.dict_number >= 0) file.entry(c.dict_number, name);
    return name;
}

bool settings_line_ends_lost(Program& p) {
    // Far beyond the last field of the delivered file.
    constexpr std::int32_t LOOKED_AT = 4096;
    char text[LOOKED_AT];
    pc::DosFiles& dos = machine_of(p).dos();
    pc::FileHandle file = dos.open(slot_text(config_of(p).files.ini_path), pc::OpenMode::read);
    std::int32_t got = std::max<std::int32_t>(dos.read(file, text, LOOKED_AT), 0);
    dos.close(file);
    for (std::int32_t i = 0; i < got; ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return true;
    return false;
}

void read_dictionary_count(Program& p) {
    SettingsFile file(p, pc::OpenMode::read);
    config_of(p).dict_count = count_entries(file);
}

std::int16_t read_charset_digit(Program& p) {
    SettingsFile file(p, pc::OpenMode::read);
    return file.number(CHARSET_FIELD);
}

void read_list_entry(Program& p, std::int32_t n, ListEntry& entry) {
    if (n < 0) return;
    SettingsFile file(p, pc::OpenMode::read);
    file.entry(n, entry);
}

void write_settings(Program& p) {
    const Config& c = config_of(p);
    SettingsFile file(p, pc::OpenMode::read_write);
    file.write(DICT_MODE_FIELD, on_off(c.dict_mode));
    file.write(AUTO_MODE_FIELD, on_off(c.auto_mode));
    file.write(AUTO_BEEP_FIELD, on_off(c.auto_beep));
    file.write(TEXT_MODE_FIELD, on_off(c.text_mode));

    char number[8];
    std::snprintf(number, sizeof number, "%-3d", c.dict_number + 1);
    file.write(DICT_NUMBER_FIELD, {number, NUMBER_FIELD_WIDTH});

    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", c.cyrillic_set);
    file.write(CHARSET_FIELD, {digits, 1});
}

NameAppend check_dictionary_name(Program& p, const char* name) {
    NamePadding padded(name);
    SettingsFile file(p, pc::OpenMode::read);
    return place_for(file, config_of(p), padded.text());
}

NameAppend append_dictionary_name(Program& p, const char* name) {
    Config& c = config_of(p);
    NamePadding padded(name);
    SettingsFile file(p, pc::OpenMode::read_write);
    NameAppend place = place_for(file, c, padded.text());
    if (place != NameAppend::added) return place;
    file.write(list_entry_offset(c.dict_count), padded.text());
    c.dict_count = static_cast<std::uint16_t>(c.dict_count + 1);
    c.dict_number = static_cast<std::int16_t>(c.dict_count - 1);
    return NameAppend::added;
}

}  // namespace config
