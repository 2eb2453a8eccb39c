// DOS paths on the drive root: drive letters, letter case, and paths that try to leave.
#include <gtest/gtest.h>

#include <filesystem>

#include "pc/drive_map.h"
#include "support/rig.h"

namespace fs = std::filesystem;

// The setup has a mixed-case folder and file on c:, a second drive z:, and an "a" folder that must
// never become a drive. outside.txt lies outside every drive. link-out points outside the drives,
// and link-in points inside c:.
TEST(DriveMap, ResolvesDosPathsToHostPaths) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/Dravimol/dravimol.INI", "x");
    rig.write_file("z/dravimol/dravimol.ini", "z");
    fs::create_directories(rig.host_path("a/dravimol"));
    rig.write_file("a/dravimol/dravimol.ini", "a");
    rig.write_file("outside.txt", "secret");
    fs::create_symlink(rig.host_path("outside.txt"), rig.host_path("c/link-out"));
    fs::create_symlink(rig.host_path("c/Dravimol/dravimol.INI"), rig.host_path("c/link-in"));
    pc::DriveMap map(rig.drive_root());

    struct Case {
        std::string dos;
        bool may_create;
        // std::nullopt means the DOS path must not resolve.
        std::optional<std::string> host;  // relative to the root
    };
    // Lookups match names in any letter case and accept "/" as a separator. may_create lets a
    // missing last name resolve, in lower case, in a folder that exists, but never a missing
    // folder. Paths whose ".." leaves the drive are refused. link-in resolves to the link's own
    // path, not to its target.
    const Case cases[] = {
        {"c:\\dravimol\\dravimol.ini", false, "c/Dravimol/dravimol.INI"},
        {"C:\\DRAVIMOL\\DRAVIMOL.INI", false, "c/Dravimol/dravimol.INI"},
        {"c:/dravimol/dravimol.ini", false, "c/Dravimol/dravimol.INI"},
        {"z:\\dravimol\\dravimol.ini", false, "z/dravimol/dravimol.ini"},
        {"c:\\dravimol\\new.ndx", true, "c/Dravimol/new.ndx"},
        {"c:\\dravimol\\NEW.NDX", true, "c/Dravimol/new.ndx"},
        {"c:\\dravimol\\new.ndx", false, std::nullopt},
        {"c:\\missing\\new.ndx", true, std::nullopt},
        {"d:\\dravimol\\dravimol.ini", false, std::nullopt},  // no such drive
        {"a:\\dravimol\\dravimol.ini", false, std::nullopt},  // a: and b: are never drives
        {"{:\\dravimol\\dravimol.ini", false, std::nullopt},  // the codes after z
        {"dravimol.ini", false, std::nullopt},
        {"c:\\..\\outside.txt", false, std::nullopt},
        {"c:\\dravimol\\..\\..\\outside.txt", true, std::nullopt},
        {"c:\\link-out", false, std::nullopt},
        {"c:\\link-in", false, "c/link-in"},
    };
    for (const Case& c : cases) {
        auto host = map.to_host(c.dos, c.may_create);
        std::optional<std::string> expected;
        if (c.host) expected = rig.host_path(*c.host);
        EXPECT_EQ(host, expected) << c.dos;
        // Cases that may not create must be found the same way by existing(), which is how an open
        // looks them up.
        if (!c.may_create) {
            EXPECT_EQ(map.existing(c.dos), expected) << c.dos;  // found as an open finds it
        }
    }
}

// The root is taken from DRAVIMOL_DRIVES first, then from XDG_DATA_HOME plus "dravimol/drives",
// then from HOME plus ".local/share/dravimol/drives". With none of them set it is empty. These
// variables are process-wide, so HOME is saved and set back at the end.
TEST(DriveMap, RootComesFromTheEnvironment) {
    setenv("DRAVIMOL_DRIVES", "/srv/drives", 1);
    EXPECT_EQ(pc::default_drive_root(), "/srv/drives");
    unsetenv("DRAVIMOL_DRIVES");
    setenv("XDG_DATA_HOME", "/home/u/.data", 1);
    EXPECT_EQ(pc::default_drive_root(), "/home/u/.data/dravimol/drives");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(pc::default_drive_root(), "/home/u/.local/share/dravimol/drives");
    const std::string home = "/home/u";
    unsetenv("HOME");
    EXPECT_EQ(pc::default_drive_root(), "");  // never the current folder
    setenv("HOME", home.c_str(), 1);
}

// ref.ndx and REF.ndx match each other in any letter case, so every spelling is ambiguous: it is
// refused for opening and also for creating. d is linked to the parent of the root, so it is
// refused as a drive even for a new file.
TEST(DriveMap, CaseTwinsAreAmbiguousAndADriveLinkedOutOfTheRootIsNoDrive) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/ref.ndx", "lower");
    rig.write_file("c/REF.ndx", "upper");
    rig.write_file("c/one.ndx", "one");
    const std::string root_name = fs::path(rig.drive_root()).filename().string();
    fs::create_symlink(fs::path(rig.drive_root()).parent_path(), rig.host_path("d"));  // out of the root
    pc::DriveMap map(rig.drive_root());
    for (const char* dos : {"c:\\ref.ndx", "c:\\REF.ndx", "c:\\Ref.Ndx"}) {
        EXPECT_EQ(map.to_host(dos, false), std::nullopt) << dos;
        EXPECT_EQ(map.to_host(dos, true), std::nullopt) << dos;  // nor made anew beside them
    }
    EXPECT_EQ(map.to_host("c:\\ONE.NDX", false), rig.host_path("c/one.ndx"));
    EXPECT_EQ(map.to_host("d:\\" + root_name, false), std::nullopt);
    EXPECT_EQ(map.to_host("d:\\new.txt", true), std::nullopt);
}

// mount('C', ...) puts c: onto elsewhere/Words and hides the root's c folder. Letters a, b and any
// code after z are rejected. A DriveMap made without a root resolves only the drives mounted into
// it.
TEST(DriveMap, AMountedFolderIsADriveThatNoPathLeaves) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/root.txt", "the root's c:");
    rig.write_file("elsewhere/Words/ENGSPA.NDX", "x");
    rig.write_file("elsewhere/secret.txt", "secret");
    rig.write_file("elsewhere/Words/sub/inner.txt", "in");
    fs::create_symlink(rig.host_path("elsewhere/secret.txt"), rig.host_path("elsewhere/Words/link-out"));
    fs::create_symlink(rig.host_path("c"), rig.host_path("elsewhere/Words/link-to-root"));
    fs::create_symlink(rig.host_path("elsewhere/Words/sub/inner.txt"), rig.host_path("elsewhere/Words/link-in"));
    const std::string words = rig.host_path("elsewhere/Words");

    pc::DriveMap map(rig.drive_root());
    EXPECT_TRUE(map.mount('C', words));
    EXPECT_FALSE(map.mount('a', words));
    EXPECT_FALSE(map.mount('b', words));
    EXPECT_FALSE(map.mount('{', words));
    pc::DriveMap no_root;  // no drive of its own: only what is mounted
    no_root.mount('e', words);

    struct Case {
        const pc::DriveMap& map;
        std::string dos;
        bool may_create;
        std::optional<std::string> host;  // relative to the rig's drive root
    };
    // Inside a mount, ".." and links may not leave the mounted folder, not even to the root's c
    // folder. A link within it resolves to the link's own path.
    const Case cases[] = {
        {map, "c:\\engspa.ndx", false, "elsewhere/Words/ENGSPA.NDX"},
        {map, "C:\\SUB\\Inner.TXT", false, "elsewhere/Words/sub/inner.txt"},
        {map, "c:\\new.rec", true, "elsewhere/Words/new.rec"},
        {map, "c:\\root.txt", false, std::nullopt},  // the root's c: is hidden by the mount
        {map, "c:\\..\\secret.txt", false, std::nullopt},
        {map, "c:\\sub\\..\\..\\secret.txt", true, std::nullopt},
        {map, "c:\\link-out", false, std::nullopt},
        {map, "c:\\link-out", true, std::nullopt},  // never written through either
        {map, "c:\\link-to-root\\root.txt", false, std::nullopt},
        {map, "c:\\link-in", false, "elsewhere/Words/link-in"},
        {no_root, "e:\\engspa.ndx", false, "elsewhere/Words/ENGSPA.NDX"},
        {no_root, "c:\\root.txt", false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<std::string> expected;
        if (c.host) expected = rig.host_path(*c.host);
        EXPECT_EQ(c.map.to_host(c.dos, c.may_create), expected) << c.dos;
        if (!c.may_create) {
            EXPECT_EQ(c.map.existing(c.dos), expected) << c.dos;
        }
    }
    // in_folder resolves one name inside a given folder, ignoring letter case. It refuses a link
    // that leads out of the folder even when creating, and a missing folder gives nothing.
    EXPECT_EQ(pc::DriveMap::in_folder(words, "Engspa.Ndx", false), rig.host_path("elsewhere/Words/ENGSPA.NDX"));
    EXPECT_EQ(pc::DriveMap::in_folder(words, "link-out", true), std::nullopt);
    EXPECT_EQ(pc::DriveMap::in_folder(rig.host_path("missing"), "x", true), std::nullopt);
}
