// The lookup, export and check commands of dravimol-dict, run in-process on small
// dictionaries imported from tsv text in a temporary folder (--dir).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "command_outcome.h"
#include "commands.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_format.h"
#include "dictionary_reader.h"
#include "dictionary_session.h"
#include "support/lock_holding_process.h"
#include "temp_folder.h"

using namespace import_test;

namespace {

// Entries 1 to 255: a group, every printable ASCII character and every byte from 80h
// up, one each; code 42 (the list end), 119 (space) and 254 ("?") as the program needs.
std::string single_character_table() {
    // Index k holds the text for code k. Index 0 is never written, so the table has exactly 255
    // lines.
    std::vector<std::string> entries(256);
    int code = 1;
    // Each added text takes the next free code, skipping 42, 119 and 254. For example, "ou" gets
    // code 1 and "!" gets code 2.
    auto add = [&](std::string text) {
        while (code == 42 || code == 119 || code == 254) ++code;
        entries[static_cast<std::size_t>(code++)] = std::move(text);
    };
    add("ou");
    // Only '?' and 7Fh are left out of the range: '?' is placed at code 254 below, and 7Fh is
    // neither printable ASCII nor from 80h up.
    for (int c = 0x21; c <= 0xFF; ++c)
        if (c != '?' && (c < 0x7F || c >= 0x80)) add(std::string(1, static_cast<char>(c)));
    entries[42] = "\x01";
    entries[254] = "?";
    std::string table;
    for (int k = 1; k <= 255; ++k)
        table += (entries[static_cast<std::size_t>(k)].empty() ? "#" : entries[static_cast<std::size_t>(k)]) + "\n";
    return table;
}

using tool_test::Outcome;

// Fixture whose temporary folder is passed as --dir to every command it runs, so each test works
// only on its own dictionaries.
class DictCommands : public ::testing::Test {
protected:
    TempFolder folder;

    dravimol_dict::Arguments arguments(std::vector<std::string> words) const {
        dravimol_dict::Arguments a;
        a.words = std::move(words);
        a.dir = folder.str();
        return a;
    }

    // Runs the command on the test's folder (--dir), or with_dir off on the drive root.
    Outcome run(int (*command)(const dravimol_dict::Arguments&), std::vector<std::string> words,
                bool with_dir = true) const {
        dravimol_dict::Arguments a = arguments(std::move(words));
        // Without a dir the command finds its folder by itself; the settings test below steers
        // that through DRAVIMOL_DRIVES.
        if (!with_dir) a.dir.reset();
        return tool_test::run_command(command, a);
    }

    // A dictionary of the given entries (UTF-8), made through the store as the
    // program's dialogs add words, over a table of single characters.
    void make(const std::string& name, const std::vector<std::vector<std::string>>& entries) const {
        // The old data files are removed first, so a second make of the same name in one test
        // starts from an empty dictionary and not from the words left before.
        for (const char* ext : {"ndx", "sfx", "rec"}) std::filesystem::remove(folder.path() / (name + "." + ext));
        // .ndx starts as eleven spaces, which the damage cases below treat as the end record. .sfx
        // starts as a single space, the byte 0 the check requires. The table is rewritten every
        // time.
        folder.write(name + ".ndx", std::string(11, ' '));
        folder.write(name + ".sfx", " ");
        folder.write(name + ".rec", "*");
        folder.write(name + ".sbs", single_character_table());
        dravimol_dict::DictionarySession session(arguments({}), name);
        ASSERT_TRUE(session.open()) << session.error();
        // The first text of an entry is the headword and the rest are its translations. Each is
        // converted from UTF-8 to the stored set before the store adds it, and the test stops at
        // once if a text cannot be converted.
        for (const auto& entry : entries) {
            std::vector<std::string> texts;
            for (const std::string& text : entry) {
                texts.emplace_back();
                ASSERT_TRUE(session.from_utf8(text, texts.back()));
            }
            // These views point into texts, which lives until add_word has returned.
            std::vector<std::string_view> translations(texts.begin() + 1, texts.end());
            ASSERT_EQ(dictionary::add_word(session.program(), texts[0], translations), dictionary::ChangeResult::done);
        }
    }

    void import(const std::string& name, const std::string& tsv) const {
        TempFolder source;
        auto path = source.write("source.tsv", tsv);
        // --force lets the import replace a dictionary of that name already there, as the export
        // round trip below needs.
        ASSERT_EQ(run(dravimol_dict::run_import, {"--from", "tsv", path.string(), "--name", name, "--force"}).code, 0);
    }

    Outcome lookup(const std::string& name, const std::string& word) const {
        return run(dravimol_dict::run_lookup, {name, word});
    }
    Outcome check(const std::string& name, bool repair = false) const {
        std::vector<std::string> words{name};
        if (repair) words.push_back("--repair");
        return run(dravimol_dict::run_check, words);
    }
    std::string file(const std::string& name) const { return slurp(folder.path() / name); }
    void put(const std::string& name, const std::string& bytes) const { folder.write(name, bytes); }
};

// clang-format off
const std::vector<std::vector<std::string>> WORDS = {
    {"house", "casa", "hogar"},
    {"mouse", "ratón"},
    {"housefly", "mosca"},
    {"abcdefghijklmnop", "long word"},
    {"zebra", "cebra"},
};
// clang-format on

TEST_F(DictCommands, LookupPrintsTranslationsOrNearestHeadwords) {
    make("test", WORDS);
    struct Case {
        const char* word;
        int code;
        const char* out;
    } cases[] = {
        {"house", 0, "casa\nhogar\n"},
        {"HOUSE", 0, "casa\nhogar\n"},  // ASCII letters compare without case
        {"mouse", 0, "ratón\n"},
        {"abcdefghijklmnop", 0, "long word\n"},  // a word with a tail in .sfx
        {"hous", 1, "abcdefghijklmnop\nhouse\nhousefly\nmouse\n"},
        {"zz", 1, "mouse\nzebra\n"},  // after the last word: the end record is never shown
        {"a", 1, "abcdefghijklmnop\nhouse\nhousefly\n"},
    };
    // A found word exits 0 with its translations one per line. A missed word exits 1 and prints
    // the nearest headwords instead, in stored order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Outcome r = lookup("test", c.word);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.out);
    }
    // A dictionary with no files gives exit 1, not an empty answer.
    EXPECT_EQ(lookup("absent", "house").code, 1);
}

// Two headwords of one text (as a correction into an existing headword once made):
// the look-up reaches only the first. The check reports it; the repair merges them
// as the import does, unless their lists together hold more than a list can.
TEST_F(DictCommands, CheckReportsAHeadwordTwiceAndRepairMergesThem) {
    // A word the store adds again goes before the one there.
    make("test", {{"dog", "perro", "chucho"}, {"cat", "gato"}, {"dog", "can", "perro"}, {"Dog", "Perro"}});
    // Only the repeated lower-case "dog" is reported; "Dog" differs in letter case and counts as a
    // headword of its own.
    Outcome plain = check("test");
    EXPECT_EQ(plain.code, 1);
    EXPECT_NE(plain.out.find("record 3: \"dog\" is a headword above already"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find("\"Dog\""), std::string::npos)
        << plain.out;  // letter case apart, as the import keeps them

    // The merge leaves one "dog" whose list starts with the later add, "can" and "perro", followed
    // by "chucho" from the earlier add. The repeated "perro" is kept only once.
    Outcome repaired = check("test", true);
    EXPECT_EQ(repaired.code, 0) << repaired.out;
    EXPECT_NE(repaired.out.find("repaired: headwords merged into one of the same text: 1"), std::string::npos)
        << repaired.out;
    EXPECT_EQ(run(dravimol_dict::run_export, {"test"}).out, "cat\tgato\nDog\tPerro\ndog\tcan\tperro\tchucho\n");

    // Two lists of 30 translations make 60 together, more than the 50 a list holds. The repair
    // must therefore leave both records and say why.
    std::vector<std::string> thirty = {"dog"}, other = {"dog"};
    for (int n = 1; n <= 30; ++n) {
        thirty.push_back("t" + std::to_string(n));
        other.push_back("u" + std::to_string(n));
    }
    // make removes the old files first, so this dictionary holds only the two long "dog" entries.
    make("test", {thirty, other});
    Outcome too_many = check("test", true);
    // The exit code is 1 because the duplicate is still there after the repair.
    EXPECT_EQ(too_many.code, 1);
    EXPECT_NE(too_many.out.find("headwords not merged: their lists together hold more than 50 translations: 1"),
              std::string::npos)
        << too_many.out;
    EXPECT_NE(too_many.out.find("is a headword above already"), std::string::npos) << too_many.out;
}

TEST_F(DictCommands, LookupConvertsTheWordLikeTheImport) {
    // ruseng holds code page 866 text in the stored set; croeng the Croatian 7-bit set.
    make("ruseng", {{"дом", "house"}, {"мышь", "mouse"}});
    // The word typed in UTF-8 is converted to the stored set before the search, so Cyrillic and
    // Croatian letters find their entries and the translations come back as UTF-8.
    EXPECT_EQ(lookup("ruseng", "дом").out, "house\n");
    EXPECT_EQ(lookup("ruseng", "мышь").out, "mouse\n");
    make("croeng", {{"kuća", "house"}, {"šuma", "forest"}});
    EXPECT_EQ(lookup("croeng", "šuma").out, "forest\n");
    EXPECT_EQ(lookup("croeng", "kuća").out, "house\n");
    make("test", {{"maison", "käse"}});
    EXPECT_EQ(lookup("test", "maison").out, "käse\n");
}

TEST_F(DictCommands, ExportIsReadBackByImportAsTheSameEntries) {
    // The first line has escaped backslashes in both the headword and a translation. The 300
    // generated words give the dictionary many more records to carry through the round trip.
    std::string source = "back\\\\slash\tone\\\\two\tx\nhouse\tcasa\thogar\nmouse\tratón\n";
    for (int i = 0; i < 300; ++i) source += "word" + std::to_string(i) + "\tpalabra " + std::to_string(i) + "\n";
    import("test", source);
    Outcome first = run(dravimol_dict::run_export, {"test"});
    ASSERT_EQ(first.code, 0);
    EXPECT_NE(first.out.find("\nhouse\tcasa\thogar\n"), std::string::npos);
    EXPECT_NE(first.out.find("\nmouse\tratón\n"), std::string::npos);
    // The escaped headword sorts before "house", "mouse" and every "word" entry, and is exported
    // escaped again exactly as it was read.
    EXPECT_EQ(first.out.find("back\\\\slash\tone\\\\two\tx\n"), 0u);
    std::string ndx = file("test.ndx"), rec = file("test.rec");

    import("test", first.out);
    EXPECT_EQ(run(dravimol_dict::run_export, {"test"}).out, first.out);
    EXPECT_EQ(file("test.ndx"), ndx);
    EXPECT_EQ(file("test.rec"), rec);
}

// The offset of record n's field at (5 tail, 8 list) in an .ndx image.
void set_offset(std::string& ndx, int n, int field, std::uint32_t value) {
    // The offset is stored in 3 bytes, lowest first. For example, set_offset(ndx, 1, 8, 256)
    // writes 00, 01, 00 at bytes 19 to 21.
    for (int i = 0; i < 3; ++i) ndx[static_cast<std::size_t>(n * 11 + field + i)] = static_cast<char>(value >> (8 * i));
}

// One kind of damage: how to make it in the three file images, and a phrase the check must print
// for it.
struct Damage {
    const char* what;
    std::function<void(std::string& ndx, std::string& sfx, std::string& rec)> make;
    const char* reported;  // a part of the problem the check reports
};

TEST_F(DictCommands, CheckReportsDamageAndRepairKeepsEveryWord) {
    // clang-format off
    const Damage damages[] = {
        {"partial record", [](std::string& ndx, std::string&, std::string&) { ndx += "abc"; }, "after the last whole record"},
        {"words out of order",
         [](std::string& ndx, std::string&, std::string&) {
             // Swaps the first record (bytes 0 to 10) with the fifth (44 to 54), so "zebra" leads,
             // ahead of words it should follow.
             std::string first = ndx.substr(0, 11);
             ndx.replace(0, 11, ndx.substr(44, 11));
             ndx.replace(44, 11, first);
         },
         "sorts before"},
        {"no end record", [](std::string& ndx, std::string&, std::string&) { ndx.resize(ndx.size() - 11); }, "not the end record"},
        {"end record inside", [](std::string& ndx, std::string&, std::string&) { ndx.insert(22, std::string(11, ' ')); },
         "an end record before the last"},
        {"list without its end byte", [](std::string&, std::string&, std::string& rec) { rec.pop_back(); }, "not ended"},
        {"list beyond .rec", [](std::string& ndx, std::string&, std::string&) { set_offset(ndx, 0, 8, 0x10101); }, "beyond .rec"},
        {"tail beyond .sfx", [](std::string& ndx, std::string&, std::string&) { set_offset(ndx, 0, 5, 0x10101); }, "beyond .sfx"},
        {"sfx byte 0", [](std::string&, std::string& sfx, std::string&) { sfx[0] = 'x'; }, "byte 0 is not a space"},
        {"list at an unstorable offset",
         [](std::string& ndx, std::string&, std::string& rec) {
             // Pads .rec with '*' to 256 bytes so the entry appended next starts at offset 256,
             // where record 1 is then pointed.
             rec.resize(256, '*');
             rec += std::string("\x10\x11", 2) + '\0' + "*";  // some coded entry at 256 (00 01 00)
             set_offset(ndx, 1, 8, 256);
         },
         "list offset not storable"},
    };
    // clang-format on
    make("test", WORDS);
    // The sound images; each damage starts from these, so the cases never build on one another.
    const std::string ndx0 = file("test.ndx"), sfx0 = file("test.sfx"), rec0 = file("test.rec");
    // The undamaged dictionary passes the check, so each later failure comes from its own damage
    // alone.
    EXPECT_EQ(check("test").code, 0);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string ndx = ndx0, sfx = sfx0, rec = rec0;
        d.make(ndx, sfx, rec);
        put("test.ndx", ndx);
        put("test.sfx", sfx);
        put("test.rec", rec);
        Outcome plain = check("test");
        EXPECT_EQ(plain.code, 1);
        EXPECT_NE(plain.out.find(d.reported), std::string::npos) << plain.out;
        // The files are compared with the damaged images, which must still be on disk byte for
        // byte.
        EXPECT_EQ(file("test.ndx"), ndx);  // a check without --repair writes nothing
        EXPECT_EQ(file("test.rec"), rec);

        // The repair must succeed and leave files that a second plain check passes.
        Outcome repaired = check("test", true);
        EXPECT_EQ(repaired.code, 0) << repaired.out;
        EXPECT_EQ(check("test").code, 0);
        // Every word is still there, in order, and reads as before (a tail that lay
        // beyond .sfx could never be read: that word is its head alone).
        std::vector<std::string> heads;
        std::string exported = run(dravimol_dict::run_export, {"test"}).out;
        // The headword of each export line is its text up to the first tab or line end; the loop
        // then moves to the character after that line's newline.
        for (std::size_t at = 0; at < exported.size(); at = exported.find('\n', at) + 1)
            heads.push_back(exported.substr(at, exported.find_first_of("\t\n", at) - at));
        // All five words must remain whatever the damage, including the case that removed the end
        // record.
        ASSERT_EQ(heads.size(), 5u);
        // The tail damage was set on record 0, the long word, which is why only the first headword
        // is exempt from this check.
        if (std::string(d.what) != "tail beyond .sfx") {
            EXPECT_EQ(heads[0], "abcdefghijklmnop");
        }
        EXPECT_EQ(std::vector<std::string>(heads.begin() + 1, heads.end()),
                  (std::vector<std::string>{"house", "housefly", "mouse", "zebra"}));
        // A look-up through the repaired files still finds a translation with a letter from 80h
        // up.
        EXPECT_EQ(lookup("test", "mouse").out, "ratón\n");
    }
}

TEST_F(DictCommands, AFileLinkedOutOfTheFolderCountsAsMissing) {
    make("test", WORDS);
    TempFolder outside;
    // .rec is moved out and linked back under an upper-case name. Because the link leads out of
    // the folder, the look-up must treat the file as missing.
    std::filesystem::rename(folder.path() / "test.rec", outside.path() / "test.rec");
    std::filesystem::create_symlink(outside.path() / "test.rec", folder.path() / "TEST.REC");
    Outcome r = lookup("test", "house");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("test.rec is missing"), std::string::npos) << r.err;
    std::filesystem::remove(folder.path() / "TEST.REC");
    // The link is made before its target exists. It is relative and points into a subfolder, so
    // once the file is moved there the look-up reads through it.
    std::filesystem::create_symlink("sub/test.rec", folder.path() / "Test.Rec");  // a link that stays inside
    std::filesystem::create_directory(folder.path() / "sub");
    std::filesystem::rename(outside.path() / "test.rec", folder.path() / "sub/test.rec");
    EXPECT_EQ(lookup("test", "house").out, "casa\nhogar\n");
}

TEST_F(DictCommands, ALockKeptByAnotherProcessIsReportedAtOnceNamingItsHolder) {
    make("test", WORDS);
    const std::string ndx = file("test.ndx");
    // The other process holds the lock exclusively for the whole loop, so every command meets it.
    rig::LockHoldingProcess other((folder.path() / "test.lck").string(), LOCK_EX);
    const std::vector<std::vector<std::string>> commands = {
        {"lookup", "test", "house"}, {"export", "test"}, {"check", "test"}, {"check", "test", "--repair"}};
    for (const auto& words : commands) {
        SCOPED_TRACE(words[0] + " " + words.back());
        // Picks the command function from the first word; the remaining words become its
        // arguments.
        auto command = words[0] == "lookup"   ? dravimol_dict::run_lookup
                       : words[0] == "export" ? dravimol_dict::run_export
                                              : dravimol_dict::run_check;
        Outcome r = run(command, std::vector<std::string>(words.begin() + 1, words.end()));
        EXPECT_EQ(r.code, dravimol_dict::EXIT_BUSY);
        // Nothing reaches standard output before giving up. The error names the holder's process
        // id.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("test is in use: process " + std::to_string(other.pid()) + " ("), std::string::npos)
            << r.err;
        EXPECT_TRUE(other.holding());  // it gave up instead of waiting for the other process
    }
    // Not even the repair touched .ndx while the lock was held.
    EXPECT_EQ(file("test.ndx"), ndx);
    other.let_go();
    // Once the holder lets go, the same dictionary reads normally.
    EXPECT_EQ(lookup("test", "house").out, "casa\nhogar\n");
}

// The names of the dictionary list of a settings file.
std::vector<std::string> listed_names(const std::string& ini) {
    // Entry n is read at list_entry_offset(n), NAME_FIELD_WIDTH bytes wide. The list ends at the
    // first entry that starts with a space, and each name is its field up to the first space.
    std::vector<std::string> names;
    for (std::int32_t n = 0;; ++n) {
        std::string entry =
            ini.substr(static_cast<std::size_t>(config::list_entry_offset(n)), config::NAME_FIELD_WIDTH);
        if (entry[0] == ' ') return names;
        names.push_back(entry.substr(0, entry.find(' ')));
    }
}

TEST_F(DictCommands, AnImportIntoTheInstallFolderJoinsTheSettingsListOnce) {
    TempFolder root;
    // A drive root holding the folder d/dravimol with a copy of the delivered settings file.
    std::filesystem::create_directories(root.path() / "d/dravimol");
    std::filesystem::copy_file(DRAVIMOL_DIST_DIR "/dravimol/dravimol.ini", root.path() / "d/dravimol/dravimol.ini");
    const std::string ini = (root.path() / "d/dravimol/dravimol.ini").string();
    const std::vector<std::string> delivered = listed_names(slurp(ini));
    TempFolder source;
    const std::string tsv = source.write("source.tsv", "house\tcasa\n").string();
    // These imports run without --dir by default, so they land under the root set below.
    auto import = [&](const std::string& name, bool force, bool with_dir = false) {
        std::vector<std::string> words{"--from", "tsv", tsv, "--name", name};
        if (force) words.push_back("--force");
        return run(dravimol_dict::run_import, words, with_dir);
    };
    // This is what sends an import without --dir into root/d/dravimol. It is unset at the end so
    // later tests do not see it.
    setenv("DRAVIMOL_DRIVES", root.str().c_str(), 1);

    std::vector<std::string> expected = delivered;
    expected.push_back("Mine");
    // The name is added as given, "Mine", at the end of the list, while the files take lower-case
    // names.
    EXPECT_EQ(import("Mine", false).code, 0);
    EXPECT_EQ(listed_names(slurp(ini)), expected);
    EXPECT_TRUE(std::filesystem::exists(root.path() / "d/dravimol/mine.ndx"));
    // Names compare without letter case, so "MINE" is the same dictionary and is not listed again.
    EXPECT_EQ(import("MINE", true).code, 0);  // the same dictionary again: listed once
    EXPECT_EQ(listed_names(slurp(ini)), expected);
    // The name is refused before any file is written.
    EXPECT_EQ(import("my-dict", false).code, 1);  // not a name the list can hold
    EXPECT_FALSE(std::filesystem::exists(root.path() / "d/dravimol/my-dict.ndx"));
    put("dravimol.ini", slurp(ini));  // a --dir folder is never the install folder
    // This import must leave the settings copy in the --dir folder byte for byte.
    EXPECT_EQ(import("other", false, true).code, 0);
    EXPECT_EQ(file("dravimol.ini"), slurp(ini));

    unsetenv("DRAVIMOL_DRIVES");
}

TEST_F(DictCommands, CheckAndLookupNeedAnExistingDictionary) {
    // check on an absent dictionary fails without creating it.
    EXPECT_EQ(check("nothing").code, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nothing.ndx"));  // nothing created
    // A name containing a slash is refused.
    EXPECT_EQ(lookup("bad/name", "x").code, 1);
}

}  // namespace

namespace {

// The three data files and the table as they stand.
struct FileSet {
    // Whole file contents, so a single comparison shows whether any of the four files changed.
    std::string ndx, sfx, rec, sbs;
    bool operator==(const FileSet&) const = default;
};

class SafeRepair : public DictCommands {
protected:
    FileSet files() const { return {file("test.ndx"), file("test.sfx"), file("test.rec"), file("test.sbs")}; }
    // Words out of order: a damage the repair would mend.
    void swap_first_and_fifth() const {
        // Same swap as the damage case above: the fifth record moves to the front.
        std::string ndx = file("test.ndx");
        std::string first = ndx.substr(0, 11);
        ndx.replace(0, 11, ndx.substr(44, 11));
        ndx.replace(44, 11, first);
        put("test.ndx", ndx);
    }
};

// Read commands and a plain check must not write, even when the damage is one that opening the
// files for writing would mend.
TEST_F(SafeRepair, ReadCommandsLeaveDamagedFilesAsTheyStand) {
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"a record after the end record", [](std::string& ndx) { ndx = ndx.substr(11) + ndx.substr(0, 11); }},
        {"a partial record", [](std::string& ndx) { ndx += "abc"; }},
    };
    make("test", WORDS);
    const std::string sound = file("test.ndx");
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        std::string ndx = sound;
        damage(ndx);
        put("test.ndx", ndx);
        const FileSet before = files();
        // Their outcomes are ignored; only the files matter here.
        lookup("test", "mouse");
        lookup("test", "absent");
        run(dravimol_dict::run_export, {"test"});
        // Exit 1 shows the damage was seen and left in place.
        EXPECT_EQ(check("test").code, 1);
        EXPECT_EQ(files(), before);
    }
}

TEST_F(SafeRepair, ReadOnlyFilesAreReadAndNeverChanged) {
    make("test", WORDS);
    // A word after the end record: what opening the files for writing would mend.
    const std::string ndx = file("test.ndx");
    put("test.ndx", ndx.substr(11) + ndx.substr(0, 11));
    const FileSet before = files();
    // With all four files read-only, the read commands still work and the repair must refuse
    // before writing anything.
    for (const char* ext : {"ndx", "sfx", "rec", "sbs"})
        std::filesystem::permissions(folder.path() / ("test." + std::string(ext)), std::filesystem::perms::owner_read);
    EXPECT_EQ(lookup("test", "mouse").out, "ratón\n");
    EXPECT_NE(run(dravimol_dict::run_export, {"test"}).out.find("zebra\tcebra\n"), std::string::npos);
    EXPECT_EQ(check("test").code, 1);
    Outcome repair = check("test", true);
    EXPECT_EQ(repair.code, 1);
    EXPECT_NE(repair.err.find("cannot write test.ndx (it is read-only); nothing was changed"), std::string::npos)
        << repair.err;
    EXPECT_EQ(files(), before);

    // .ndx and .rec become writable while .sfx and the table stay read-only, so the repair now
    // stops at .sfx, again changing nothing.
    for (const char* ext : {"ndx", "rec"})
        std::filesystem::permissions(folder.path() / ("test." + std::string(ext)), std::filesystem::perms::owner_all);
    repair = check("test", true);
    EXPECT_NE(repair.err.find("cannot write test.sfx (it is read-only)"), std::string::npos) << repair.err;
    EXPECT_EQ(files(), before);
}

TEST_F(SafeRepair, RepairChangesNothingWhenAFileOrTheTableIsUnusable) {
    using std::filesystem::path;
    // Each case spoils one file or the table after the damage is made. The repair must then fail
    // with .ndx untouched.
    const std::vector<std::pair<const char*, std::function<void(const path&)>>> cases = {
        {"a FIFO for .rec",
         [](const path& dir) {
             std::filesystem::remove(dir / "test.rec");
             ASSERT_EQ(mkfifo((dir / "test.rec").c_str(), 0644), 0);
         }},
        {"a folder for .sfx",
         [](const path& dir) {
             std::filesystem::remove(dir / "test.sfx");
             std::filesystem::create_directory(dir / "test.sfx");
         }},
        {"a table with empty entries",
         [](const path& dir) { std::ofstream(dir / "test.sbs", std::ios::binary) << std::string(255 * 2, '\n'); }},
        {"a table cut short", [](const path& dir) { std::filesystem::resize_file(dir / "test.sbs", 100); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a fresh dictionary plus the swap, so there is something for the
        // repair to do.
        make("test", WORDS);
        swap_first_and_fifth();
        spoil(folder.path());
        const std::string ndx = file("test.ndx");
        EXPECT_EQ(check("test", true).code, 1);
        EXPECT_EQ(file("test.ndx"), ndx);
        // The FIFO or folder is cleared so the next case's make writes regular files.
        for (const char* ext : {"rec", "sfx"})
            std::filesystem::remove_all(folder.path() / ("test." + std::string(ext)));
    }
}

TEST_F(SafeRepair, AFileThatIsNotRegularIsNamedAndNotCalledMissing) {
    using std::filesystem::path;
    struct Case {
        const char* ext;
        bool fifo;  // else a folder
    };
    // A FIFO for .rec and .sbs, a folder for .sfx.
    for (const Case& c : {Case{"rec", true}, Case{"sbs", true}, Case{"sfx", false}}) {
        SCOPED_TRACE(std::string(c.fifo ? "a FIFO" : "a folder") + " for ." + c.ext);
        make("test", WORDS);
        const path spoilt = folder.path() / ("test." + std::string(c.ext));
        std::filesystem::remove(spoilt);
        if (c.fifo) ASSERT_EQ(mkfifo(spoilt.c_str(), 0644), 0);
        else std::filesystem::create_directory(spoilt);
        const std::string said = "test." + std::string(c.ext) + " is not a regular file";
        // All four commands run before any is checked. Each must fail, name the file as not
        // regular, and never call it missing.
        for (const Outcome& r :
             {lookup("test", "mouse"), run(dravimol_dict::run_export, {"test"}), check("test"), check("test", true)}) {
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
        }
        std::filesystem::remove_all(spoilt);
    }
}

TEST_F(SafeRepair, CaseTwinsAreNamedAmbiguousAndLeftAlone) {
    make("test", WORDS);
    const std::string kept = file("test.ndx");
    // An upper-case twin of .ndx with the same content. Neither may be chosen, and neither may be
    // changed.
    put("TEST.ndx", kept);
    for (const Outcome& r : {lookup("test", "mouse"), check("test", true)}) {
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("test.ndx is ambiguous"), std::string::npos) << r.err;
    }
    EXPECT_EQ(file("test.ndx"), kept);
    EXPECT_EQ(file("TEST.ndx"), kept);
}

// Counts newline characters, which is the number of printed lines.
std::ptrdiff_t lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// A .rec whose end bytes are gone: every record points into one run of entries that
// goes on to the end of the file.
void runaway_lists(std::string& ndx, std::string& rec, int entries) {
    // The new .rec is "*" followed by three-byte entries with no end byte. Every record but the
    // last, the end record, gets list offset 1, the start of that run.
    rec = "*";
    for (int i = 0; i < entries; ++i) rec += std::string("\x10\x11", 2) + '\0';
    for (int n = 0; n + 1 < static_cast<int>(ndx.size() / 11); ++n) set_offset(ndx, n, 8, 1);
}

TEST_F(SafeRepair, ListsWithoutEndBytesStopAtTheMostAListHolds) {
    make("test", WORDS);
    std::string ndx = file("test.ndx"), rec;
    // 5000 entries, so the run is 15000 bytes after the "*".
    runaway_lists(ndx, rec, 5000);
    put("test.ndx", ndx);
    put("test.rec", rec);
    // The look-up stops at 50 translations although the run holds 5000.
    EXPECT_EQ(lines(lookup("test", "mouse").out), 50);
    std::string exported = run(dravimol_dict::run_export, {"test"}).out;
    // Export stops each of the five lists at 50 as well, giving 250 tabs.
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\t'), 5 * 50);
    Outcome plain = check("test");
    EXPECT_NE(plain.out.find("no end byte within the 50 entries a list holds"), std::string::npos) << plain.out;

    EXPECT_EQ(check("test", true).code, 0);
    // Five lists of 50 three-byte entries come to 750 bytes, so this bound rules out copying the
    // 15000-byte run once per record.
    EXPECT_LT(file("test.rec").size(), rec.size() + 5 * 50 * 3 + 5 * 256 + 2);
    EXPECT_EQ(lines(lookup("test", "mouse").out), 50);

    // No zero byte either: the run is no entry at all.
    put("test.rec", "*" + std::string(1 << 20, '\x10'));
    put("test.ndx", ndx);
    // Such a run yields no translation, both before and after the repair.
    EXPECT_EQ(lookup("test", "mouse").out, "");
    EXPECT_NE(check("test").out.find("no end byte within"), std::string::npos);
    EXPECT_EQ(check("test", true).code, 0);
    EXPECT_EQ(lookup("test", "mouse").out, "");
}

TEST_F(SafeRepair, RepairNeverGrowsAFilePastTheReachOfItsOffsets) {
    make("test", WORDS);
    std::string ndx = file("test.ndx"), rec;
    // 60 entries, so every list runs past the 50 a list holds.
    runaway_lists(ndx, rec, 60);  // every list runs on past 50 entries
    // Only 200 bytes are left below OFFSET_LIMIT, less than the 750 bytes that five cut-down lists
    // of 50 three-byte entries would need at the end.
    rec.resize(dictionary::OFFSET_LIMIT - 200, '*');
    put("test.ndx", ndx);
    put("test.rec", rec);
    Outcome repair = check("test", true);
    EXPECT_EQ(repair.code, 1);
    EXPECT_NE(repair.out.find("not copied: the file would grow past the 24-bit reach"), std::string::npos)
        << repair.out;
    // The file was not grown.
    EXPECT_LT(file("test.rec").size(), dictionary::OFFSET_LIMIT);
}

// Runs the repair in a child process that may not make a file longer than largest
// bytes, as on a full disk; gives its exit code and what it printed.
Outcome repair_on_a_full_disk(const dravimol_dict::Arguments& arguments, rlim_t largest) {
    int pipe_ends[2];
    // Without a pipe no child is started, and code -1 reports that.
    if (pipe(pipe_ends) != 0) return {-1, "", "no pipe"};
    // Flushing first keeps output already buffered from being written twice, once by each process.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error the repair can report,
        // instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{largest, largest};
        // RLIMIT_FSIZE is per process, so the limit holds only in the child.
        setrlimit(RLIMIT_FSIZE, &limit);
        int code = dravimol_dict::run_check(arguments);
        std::fflush(stdout);
        // _exit skips the test framework's exit handlers in the child.
        _exit(code);
    }
    // Closing the parent's write end lets read see end of file once the child exits.
    close(pipe_ends[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally, for example one killed by a signal, gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ""};
}

TEST_F(SafeRepair, AFullDiskLeavesTheFilesAsTheyWere) {
    make("test", WORDS);
    std::string ndx = file("test.ndx"), rec = file("test.rec");
    // The damage makes the repair copy a list, which means .rec must grow.
    rec.resize(256, '*');  // a list at an unstorable offset: the repair copies it
    rec += std::string("\x10\x11", 2) + '\0' + "*";
    set_offset(ndx, 1, 8, 256);
    put("test.ndx", ndx);
    put("test.rec", rec);
    const FileSet before = files();
    // No file may grow past the size .rec has now, so appending the copied list fails.
    Outcome full = repair_on_a_full_disk(arguments({"test", "--repair"}), rec.size());
    EXPECT_EQ(full.code, 1);
    EXPECT_NE(full.out.find("test: cannot write the repair (the disk may be full): nothing was changed"),
              std::string::npos)
        << full.out;
    EXPECT_EQ(files(), before);
    // Without the limit, the same files are repaired.
    EXPECT_EQ(check("test", true).code, 0);  // with room, the same repair is made
}

TEST_F(SafeRepair, NumberOptionsAreCheckedAndExplained) {
    TempFolder source;
    const std::string tsv = source.write("source.tsv", "house\tcasa\n").string();
    // Not a number, trailing letters, empty, negative, and too large.
    for (const char* value : {"abc", "5x", "", "-1", "99999999999"}) {
        SCOPED_TRACE(value);
        Outcome r =
            run(dravimol_dict::run_import, {"--from", "tsv", tsv, "--name", "test", "--headwords-cut-at", value});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("--headwords-cut-at takes a number of characters"), std::string::npos) << r.err;
        // The bad value is refused before any dictionary file is created.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "test.ndx"));
    }
}

}  // namespace
