// DOS paths whose folders another program changes between two opens: names are
// remembered from the first, and what the second opens is what a first open would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "pc/dos_files.h"
#include "pc/drive_map.h"
#include "support/rig.h"

namespace fs = std::filesystem;

namespace {

// The contents of the file the DOS path opens on; nothing when it does not open.
std::optional<std::string> read_through(const pc::DriveMap& map, std::string_view dos_path) {
    // O_NONBLOCK keeps the open of a FIFO with no writer from blocking.
    int fd = map.open(dos_path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[64];
    // A read of 0 ends the loop at end of file, and an error ends it too, keeping the text read so
    // far. A FIFO with no writer reads as empty text.
    while (ssize_t n = ::read(fd, buffer, sizeof buffer)) {
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Replaces what is at path by a link to target.
void link_over(const std::string& path, const std::string& target) {
    // create_symlink fails if the path is still there, so the old entry is removed first.
    fs::remove(path);
    fs::create_symlink(target, path);
}

}  // namespace

TEST(FolderChanges, AChangedFolderIsReadAgainAndLinksOutStayRefused) {
    struct Case {
        const char* what;                             // what the other program did
        std::function<void(const rig::Rig&)> change;  // the same, paths relative to the rig
        const char* dos_path;                         // opened before and after it
        std::optional<std::string> second;            // what the second open reads
    };
    auto at = [](const rig::Rig& r, const char* relative) { return r.host_path(relative); };
    const Case cases[] = {
        {"nothing", [](const rig::Rig&) {}, "c:\\dravimol\\words.ndx", "words"},
        {"renamed it to other letter case",
         [&](const rig::Rig& r) {
             // Only the letter case changes, so the second open still finds the file.
             fs::rename(at(r, "drives/c/dravimol/words.ndx"), at(r, "drives/c/dravimol/WORDS.Ndx"));
         },
         "c:\\dravimol\\words.ndx", "words"},
        {"removed it", [&](const rig::Rig& r) { fs::remove(at(r, "drives/c/dravimol/words.ndx")); },
         "c:\\dravimol\\words.ndx", std::nullopt},
        {"made it after the folder was read",
         [](const rig::Rig& r) { r.write_file("drives/c/dravimol/NEW.NDX", "new"); }, "c:\\dravimol\\new.ndx", "new"},
        {"made a twin of a name not there before",
         [](const rig::Rig& r) {
             // Two names that differ only in letter case make new.ndx ambiguous, so it is not
             // opened, even though the earlier open saw no such name.
             r.write_file("drives/c/dravimol/new.ndx", "new");
             r.write_file("drives/c/dravimol/NEW.ndx", "NEW");
         },
         "c:\\dravimol\\new.ndx", std::nullopt},
        {"renamed its folder to other letter case",
         [&](const rig::Rig& r) { fs::rename(at(r, "drives/c/dravimol"), at(r, "drives/c/DraviMol")); },
         "c:\\dravimol\\words.ndx", "words"},
        {"put a link out of the drive in its place",
         [&](const rig::Rig& r) {
             // Putting a link in the file's place must not lead the second open out of the drive,
             // whatever name was remembered.
             link_over(at(r, "drives/c/dravimol/words.ndx"), at(r, "outside/dravimol/words.ndx"));
         },
         "c:\\dravimol\\words.ndx", std::nullopt},
        {"put a link to another drive in its place",
         [&](const rig::Rig& r) { link_over(at(r, "drives/c/dravimol/words.ndx"), at(r, "drives/d/words.ndx")); },
         "c:\\dravimol\\words.ndx", std::nullopt},
        {"put a link inside the drive in its place",
         [&](const rig::Rig& r) { link_over(at(r, "drives/c/dravimol/words.ndx"), at(r, "drives/c/kept.ndx")); },
         "c:\\dravimol\\words.ndx", "kept"},
        {"put a link out of the drive in its folder's place",
         [&](const rig::Rig& r) {
             fs::rename(at(r, "drives/c/dravimol"), at(r, "drives/c/old"));
             // Here the link replaces the folder itself, which the first open had read.
             fs::create_symlink(at(r, "outside/dravimol"), at(r, "drives/c/dravimol"));
         },
         "c:\\dravimol\\words.ndx", std::nullopt},
        {"put a link out of the root in the drive's place",
         [&](const rig::Rig& r) {
             fs::rename(at(r, "drives/c"), at(r, "drives/old"));
             fs::create_symlink(at(r, "outside"), at(r, "drives/c"));
         },
         "c:\\dravimol\\words.ndx", std::nullopt},
        {"put a link to another folder of the root in the drive's place",  // that folder is the drive now
         [&](const rig::Rig& r) {
             fs::rename(at(r, "drives/c"), at(r, "drives/old"));
             // The link stays inside the root, so c: now resolves into drives/other and reads
             // "other".
             fs::create_symlink(at(r, "drives/other"), at(r, "drives/c"));
         },
         "c:\\dravimol\\words.ndx", "other"},
        {"put a FIFO in its place",
         [&](const rig::Rig& r) {
             fs::remove(at(r, "drives/c/dravimol/words.ndx"));
             // The open succeeds because of O_NONBLOCK, and reading gives empty text.
             ASSERT_EQ(::mkfifo(at(r, "drives/c/dravimol/words.ndx").c_str(), 0644), 0);
         },
         "c:\\dravimol\\words.ndx", ""},  // opens without waiting; DOS refuses it as no file
    };
    for (const Case& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        rig.write_file("drives/c/dravimol/words.ndx", "words");
        rig.write_file("drives/c/kept.ndx", "kept");
        rig.write_file("drives/d/words.ndx", "other drive");
        rig.write_file("drives/other/dravimol/words.ndx", "other");
        rig.write_file("outside/dravimol/words.ndx", "secret");
        pc::DriveMap map(rig.host_path("drives"));
        // These first opens are what let the map remember the folder's names before the change.
        EXPECT_EQ(read_through(map, "c:\\dravimol\\words.ndx"), "words") << c.what;
        EXPECT_EQ(read_through(map, "c:\\dravimol\\new.ndx"), std::nullopt) << c.what;
        c.change(rig);
        EXPECT_EQ(read_through(map, c.dos_path), c.second) << c.what;
        // A fresh to_host lookup must agree with the second open on whether the path resolves at
        // all.
        EXPECT_EQ(map.to_host(c.dos_path, false).has_value(), c.second.has_value()) << c.what;  // as a first open
    }
}

// The create comes after the remembered name Data.BIN has been removed or renamed. It must leave
// exactly one file, never a second name beside it.
TEST(FolderChanges, ACreateOverANameChangedSinceMakesNoTwin) {
    struct Case {
        const char* what;
        const char* renamed_to;  // the other program's new name for c/Data.BIN; null: removed
        const char* host_after;  // the one file the folder holds after the create
    };
    const Case cases[] = {
        {"removed", nullptr, "data.bin"},  // made anew, in lower case
        {"renamed to other letter case", "DATA.bin", "DATA.bin"},
    };
    for (const Case& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        rig.write_file("c/Data.BIN", "old");
        auto& dos = rig.pc.dos();
        // This lookup is where the name Data.BIN comes to be remembered.
        ASSERT_TRUE(dos.exists("c:\\data.bin")) << c.what;
        if (c.renamed_to) fs::rename(rig.host_path("c/Data.BIN"), rig.host_path(std::string("c/") + c.renamed_to));
        else fs::remove(rig.host_path("c/Data.BIN"));
        pc::FileHandle h = dos.create("c:\\data.bin");
        ASSERT_NE(h, pc::INVALID_HANDLE) << c.what;
        EXPECT_EQ(dos.write(h, "new", 3), 3);
        dos.close(h);
        std::vector<std::string> names;
        // The listing must hold exactly the one expected name.
        for (const auto& entry : fs::directory_iterator(rig.host_path("c"))) names.push_back(entry.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{c.host_after}) << c.what;
        EXPECT_EQ(rig.read_file(std::string("c/") + c.host_after), "new") << c.what;
    }
}
