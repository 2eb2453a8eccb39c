// Checking table rules and reading the template's readable source.
#include "import/table_rules.h"

#include "encoding/letter_table.h"
#include "import/import_error.h"
#include "import/number_text.h"
#include "import/source_files.h"

namespace dict_import {

// Checks the rules in a fixed order and returns at the first failure, so each message names one
// problem; both loops start at 1, so index 0 of the table is never examined.
std::string table_rule_problem(const TableEntries& table) {
    for (int k = 1; k <= 255; ++k) {
        const std::string& e = table[k];
        if (e.empty() || e.size() > 4) return "entry " + std::to_string(k) + " is empty or longer than 4 characters";
        for (char c : e)
            if (c == '\0' || c == '\n' || c == '\r' || c == '\x1A')
                return "entry " + std::to_string(k) + " holds a byte that the .sbs file cannot hold";
    }
    if (table[SPACE_CODE] != " ") return "entry 119 is not a single space";
    if (table[UNMATCHED_CODE].size() != 1) return "entry 254 is not one character";
    // Compares every pair k < j: a later entry that is strictly longer and starts with an earlier
    // entry fails, so "a" at 5 and "ab" at 9 report entry 9 after entry 5. The longer entry placed
    // first passes, and so do two equal entries, since j must be strictly longer.
    for (int k = 1; k <= 255; ++k)
        for (int j = k + 1; j <= 255; ++j)
            if (table[j].size() > table[k].size() && table[j].compare(0, table[k].size(), table[k]) == 0)
                return "entry " + std::to_string(j) + " comes after entry " + std::to_string(k) + ", which begins it";
    return {};
}

// Numbers every line for error messages, and each non-comment line must carry the next expected
// entry number, so an entry cannot be skipped, repeated or reordered.
TableEntries read_table_source(const std::string& path) {
    std::string data = read_whole_file(path);
    encoding::LetterTable converter(encoding::Charset::cp437);
    TableEntries table;
    int next = 1;
    std::size_t line_number = 0, start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        std::size_t tab = line.find('\t');
        // The number before the tab is parsed with an upper bound of 255 and compared with next; a
        // line without a tab fails the same way.
        if (tab == std::string::npos || parse_number(std::string_view(line).substr(0, tab), 255) != next)
            throw ImportError(place(path, line_number) + ": expected \"" + std::to_string(next) + " TAB text\"");
        std::string text = line.substr(tab + 1), bytes;
        for (std::size_t i = 0; i < text.size();) {
            // A "\x" escape is taken as one byte; other text up to the next "\x" goes through the
            // code page 437 converter in one call, so "a\x41b" gives the converted "a", byte 41h,
            // then the converted "b".
            if (text.compare(i, 2, "\\x") == 0) {
                std::optional<std::uint32_t> byte;
                // Four characters are needed from i (backslash, x, two digits); with fewer left,
                // byte stays empty and the error follows.
                if (i + 4 <= text.size()) byte = parse_number(std::string_view(text).substr(i + 2, 2), 0xFF, 16);
                if (!byte) throw ImportError(place(path, line_number) + ": \\x needs two hexadecimal digits");
                bytes += static_cast<char>(*byte);
                i += 4;
                continue;
            }
            std::size_t j = text.find("\\x", i);
            if (j == std::string::npos) j = text.size();
            // convert appends its output to bytes; any result other than npos is treated as bad
            // UTF-8.
            if (converter.convert(std::string_view(text).substr(i, j - i), bytes) != std::string_view::npos)
                throw ImportError(place(path, line_number) + ": invalid UTF-8");
            i = j;
        }
        table[static_cast<std::size_t>(next++)] = bytes;
        // Stops after entry 255, so any lines after it are never read, not even checked.
        if (next > 255) break;
    }
    // Reached when the file ends early; next - 1 is the number of entries read.
    if (next <= 255) throw ImportError(path + ": only " + std::to_string(next - 1) + " of 255 entries");
    if (std::string problem = table_rule_problem(table); !problem.empty()) throw ImportError(path + ": " + problem);
    return table;
}

}  // namespace dict_import
