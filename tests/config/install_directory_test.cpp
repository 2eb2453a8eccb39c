// The search for the install drive and the file set built from it.
#include <gtest/gtest.h>

#include "config/install_directory.h"
#include "program/program.h"
#include "support/rig.h"

namespace {

using config::slot_text;

// Each case places dravimol.ini under one folder and names the drive the search must find.
struct DriveCase {
    const char* ini_folder;  // where dravimol.ini lies, relative to the drive root
    char expected_drive;
};

// Keeps the test names CTest lists short and the same from run to run.
void PrintTo(const DriveCase& c, std::ostream* out) { *out << c.ini_folder; }

// The folder is matched in any letter case. Counting c as the first drive tried makes z the 24th.
class InstallDrive : public testing::TestWithParam<DriveCase> {};

// The search also writes the ini path slot and prints nothing when it succeeds.
TEST_P(InstallDrive, FindsTheFirstDriveFromCThatHoldsTheSettings) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file(std::string(GetParam().ini_folder) + "/dravimol.ini", "x");
    config::find_install_drive(rig.program);
    EXPECT_EQ(rig.program.config.install_drive, GetParam().expected_drive);
    std::string expected = std::string(1, GetParam().expected_drive) + ":\\dravimol\\dravimol.ini";
    EXPECT_EQ(slot_text(rig.program.config.files.ini_path), expected);
    EXPECT_EQ(rig.stdout_text(), "");
    EXPECT_FALSE(config::install_drive_missing(rig.program));
}

INSTANTIATE_TEST_SUITE_P(Drives, InstallDrive,
                         testing::Values(DriveCase{"c/dravimol", 'c'},   // first attempt
                                         DriveCase{"d/DRAVIMOL", 'd'},   // any letter case
                                         DriveCase{"z/dravimol", 'z'}),  // 24th attempt
                         [](const testing::TestParamInfo<DriveCase>& param_info) {
                             // Drive letter plus index gives stable, unique names.
                             return std::string("drive_") + param_info.param.expected_drive + "_" +
                                    std::to_string(param_info.index);
                         });

// The search stops at the first drive from c that holds the file, even if a later one holds it
// too.
TEST(InstallDrive, DriveCWinsOverLaterDrives) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("e/dravimol/dravimol.ini", "x");
    rig.write_file("c/dravimol/dravimol.ini", "x");
    config::find_install_drive(rig.program);
    EXPECT_EQ(rig.program.config.install_drive, 'c');
}

// An empty drive, drives a and b, which are never searched, and a folder of another name all end
// the search the same way.
TEST(InstallDrive, NoDriveFromCToZHoldingTheSettingsEndsTheProgram) {
    for (const char* folder : {"", "a/dravimol", "b/dravimol", "c/other"}) {
        rig::Rig rig(rig::Drive::empty);
        if (*folder) rig.write_file(std::string(folder) + "/dravimol.ini", "x");
        // The end arrives as a thrown pc::ProgramEnded carrying the exit code; a normal return is
        // itself a failure.
        try {
            config::find_install_drive(rig.program);
            ADD_FAILURE() << "the search returned for " << folder;
        } catch (const pc::ProgramEnded& ended) {
            EXPECT_EQ(ended.exit_code, 1) << folder;
        }
        EXPECT_EQ(rig.stdout_text(), "\n Error: \"dravimol.ini\" file is missing!\n\n") << folder;
        EXPECT_TRUE(config::install_drive_missing(rig.program)) << folder;
    }
}

// The program's own files get their names on the install drive. The dictionary and grammar slots
// hold only the directory, for selection to append a name to. The ini path keeps drive c, since
// only the search sets it.
TEST(FileSet, BuildsTheProgramsOwnFilesOnTheInstallDrive) {
    rig::Rig rig(rig::Drive::empty);
    rig.program.config.install_drive = 'z';
    // Copies the drive letter into the slots first; building reads the directory from them.
    config::copy_drive_to_slots(rig.program);
    config::build_file_set(rig.program);
    const config::FileSet& f = rig.program.config.files;
    EXPECT_EQ(slot_text(f.msg_path), "z:\\dravimol\\dravimol.msg");
    EXPECT_EQ(slot_text(f.hlp_path), "z:\\dravimol\\dravimol.hlp");
    EXPECT_EQ(slot_text(f.kys_path), "z:\\dravimol\\dravimol.kys");
    for (const config::PathSlot* slot :
         {&f.ndx_path, &f.rec_path, &f.sfx_path, &f.sbs_path, &f.grammar_path, &f.font_path})
        EXPECT_EQ(slot_text(*slot), "z:\\dravimol\\");
    EXPECT_EQ(slot_text(f.ini_path), "c:\\dravimol\\dravimol.ini");  // set by the search alone
}

// With the slot "c:\" the name is appended directly, giving "c:\dravimol.msg" and not a doubled
// backslash.
TEST(FileSet, ADirectoryEndingInABackslashGetsNoSecondOne) {
    rig::Rig rig(rig::Drive::empty);
    config::set_slot(rig.program.config.files.ndx_path, "c:\\");
    config::set_slot(rig.program.config.files.msg_path, "c:\\");
    config::build_file_set(rig.program);
    EXPECT_EQ(slot_text(rig.program.config.files.msg_path), "c:\\dravimol.msg");
}

}  // namespace
