// The tsv reader: one headword a line, its translations in the following fields.
#include <cstring>

#include "import/import_error.h"
#include "import/source_files.h"
#include "import/sources.h"

namespace dict_import {

std::string unescape_field(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            char next = field[i + 1];
            if (next == 't' || next == 'n' || next == '\\') {
                out += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Each backslash is doubled, so a text that holds a backslash followed by t escapes to \\t, and
// unescape_field turns that back into the same two characters rather than a tab.
std::string escape_field(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Each non-empty line is one entry: its first tab-separated field is the headword and every later
// field one translation, so two tabs in a row pass on an empty translation.
void read_tsv(const std::string& path, EntryCollector& out) {
    std::string data = read_text_lines(path);
    std::string_view rest(data);
    std::size_t line_number = 0;
    std::string unescaped;
    auto fail = [&](std::string_view line, std::string_view field, std::size_t bad) {
        std::size_t column = static_cast<std::size_t>(field.data() - line.data()) + bad + 1;
        throw ImportError(place(path, line_number) + ", column " + std::to_string(column) + ": invalid UTF-8");
    };
    while (!rest.empty()) {
        ++line_number;
        std::string_view line = take_line(rest);
        if (line.empty()) continue;
        std::size_t field_end = line.find('\t');
        bool first = true;
        std::string_view remaining = line;
        while (true) {
            std::string_view field = remaining.substr(0, field_end);
            std::string_view text = field;
            // Only a field that holds a backslash is copied; unescaped is reused from field to
            // field.
            if (field.find('\\') != std::string_view::npos) {
                unescaped = unescape_field(field);
                text = unescaped;
            }
            std::size_t bad = first ? out.begin_entry(text) : out.add_translation(text);
            // Columns count bytes from 1 within the line. For an unescaped field the bad byte's
            // place cannot be mapped back to the line, so the field's first column is named.
            if (bad != std::string_view::npos) fail(line, field, text == field ? bad : 0);
            first = false;
            if (field_end == std::string_view::npos) break;
            remaining.remove_prefix(field_end + 1);
            field_end = remaining.find('\t');
        }
        out.end_entry();
    }
}

}  // namespace dict_import
