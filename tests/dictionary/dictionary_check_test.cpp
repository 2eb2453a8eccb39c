// The consistency check: a sound dictionary passes; each kind of damage is named.
#include <gtest/gtest.h>

#include "dictionary/dictionary_check.h"
#include "dictionary/fixture.h"
#include "program/program.h"

using dictionary_test::codes;
using dictionary_test::Dict;

namespace {

// The end record: eleven spaces, which is also the whole .ndx of a new dictionary. Cases below
// place it so that an index is either sound or damaged in one particular way.
const std::string END(11, ' ');

// Joins the problems one per line, so a case can search the whole text for its message and print
// every problem when that message is missing.
std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

}  // namespace

TEST(DictionaryCheck, ASoundDictionaryHasNoProblems) {
    Dict dict;
    // ant has two translations, the second empty. butterfly has more than five codes and needs a
    // tail in .sfx. cow has one translation.
    dictionary_test::build_dictionary(dict, {{"ant", {"a", ""}}, {"butterfly", {}}, {"cow", {"c"}}});
    EXPECT_EQ(dictionary::check_dictionary(dict.p), std::vector<std::string>{});
}

TEST(DictionaryCheck, NamesEachKindOfDamage) {
    const std::string ant = codes({40, 60, 2, 0, 0, 0, 0, 0, 0, 0, 0});   // "ant", empty list at 0
    const std::string cow = codes({51, 61, 68, 0, 0, 0, 0, 0, 0, 0, 0});  // "cow"
    struct Case {
        const char* what;
        std::string ndx, sfx, rec;
        const char* problem;
    };
    // Each case writes the three files raw. In "partial record", .ndx is 11 + 11 + 2 = 24 bytes,
    // two past the last whole record ending at 22. In "offset not storable", the list bytes 0,1,0
    // hold a non-zero byte above a zero one, which make_offset refuses. In "tail after short
    // head", a head of one code still carries tail offset 1.
    const Case cases[] = {
        {"partial record", ant + END + "xy", " ", "*", ".ndx: 2 bytes after the last whole record"},
        {"no end record", "", " ", "*", ".ndx: no end record"},
        {"end record not last", ant + cow, " ", "*", "record 1: the last record is not the end record"},
        {"two end records", END + cow + END, " ", "*", "record 0: an end record before the last record"},
        {"order", cow + ant + END, " ", "*", "record 1: \"ant\" sorts before the record above it"},
        {"headword twice", ant + cow + cow + END, " ", "*", "record 2: \"cow\" is a headword above already"},
        {"gap in head", codes({40, 0, 52, 0, 0, 0, 0, 0, 0, 0, 0}) + END, " ", "*", "record 0: codes after a zero"},
        {"tail beyond .sfx", codes({1, 1, 1, 1, 1, 9, 0, 0, 0, 0, 0}) + END, " ", "*",
         "record 0: tail offset 9 beyond .sfx"},
        {"tail not ended", codes({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}) + END, " " + std::string(80, '\1'), "*",
         "record 0: tail at 1 not ended within 71 codes"},
        {"tail after short head", codes({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}) + END, " " + codes({1, 0}), "*",
         "record 0: a tail after a head of fewer than 5 codes"},
        {"offset not storable", codes({40, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}) + END, " ", "*",
         "record 0: list offset not storable"},
        {"list not ended", codes({40, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}) + END, " ", "*" + codes({40, 0}),
         "record 0: list at 1 not ended before the end of .rec"},
        {"list entry too long", codes({40, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}) + END, " ", "*" + std::string(77, 'x') + "*",
         "record 0: list at 1: entry 1 longer than 76 codes"},
        {"first bytes", ant + END, "x", "y", ".sfx: byte 0 is not a space"},
        {"first bytes", ant + END, "x", "y", ".rec: byte 0 is not \"*\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dict dict;
        dict.write("ndx", c.ndx);
        dict.write("sfx", c.sfx);
        dict.write("rec", c.rec);
        // The written files are opened as they are, even the empty .ndx of "no end record", so the
        // check sees them as written.
        dict.open();
        // A damaged file may yield several problems, and the case asks only that its own message
        // be among them.
        std::string problems = joined(dictionary::check_dictionary(dict.p));
        EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    }
}
