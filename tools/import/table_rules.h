// The rules a substitution table must obey for the program: entries 1 to 255
// non-empty and at most 4 characters, 119 a single space, 254 one character, no
// byte the .sbs text form cannot hold (00h, LF, CR, Ctrl-Z), and every group before
// the shorter entries that begin it.
#pragma once

#include <string>

#include "import/subst_builder.h"

namespace dict_import {

// The first broken rule, described; empty when the table obeys them all.
std::string table_rule_problem(const TableEntries& table);

// A table from its readable source: lines "NNN TAB text" for entries 1 to 255 in
// order ("#" lines are comments; \xHH in text stands for a byte), UTF-8 text in code
// page 437. Throws ImportError naming the line.
TableEntries read_table_source(const std::string& path);

}  // namespace dict_import
