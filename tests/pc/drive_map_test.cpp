// DOS paths on the drive root: drive letters, letter case, and paths that try to leave.
#include <gtest/gtest.h>

#include <filesystem>

#include "pc/drive_map.h"
#include "support/rig.h"

namespace fs = std::filesystem;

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
        std::optional<std::string> host;  // relative to the root
    };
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
    }
}

TEST(DriveMap, RootComesFromTheEnvironment) {
    setenv("DRAVIMOL_DRIVES", "/srv/drives", 1);
    EXPECT_EQ(pc::default_drive_root(), "/srv/drives");
    unsetenv("DRAVIMOL_DRIVES");
    setenv("XDG_DATA_HOME", "/home/u/.data", 1);
    EXPECT_EQ(pc::default_drive_root(), "/home/u/.data/dravimol/drives");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(pc::default_drive_root(), "/home/u/.local/share/dravimol/drives");
}
