// Arbitrary bytes as the hot-key file, read through the emulated PC's DOS files by the
// hot-key reader while it prints the banner.
#include "hot_key_file_entry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/hot_key_file.h"
#include "config/install_directory.h"
#include "dos_file.h"
#include "drive_root.h"
#include "pc/pc.h"
#include "program/program.h"

namespace hot_key_file_fuzz {
namespace {

constexpr const char* KYS_PATH = "c:\\dravimol\\dravimol.kys";
constexpr const char* MSG_PATH = "c:\\dravimol\\dravimol.msg";  // absent: banner messages read empty

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "hot key file fuzz: %s\n", what);
    std::abort();
}

}  // namespace

int run_hot_key_file(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::DriveRoot root("dravimol-hot-key-fuzz", "dravimol");
    static pc::Pc machine(root.path());
    static std::string banner;
    machine.set_stdout_sink([](std::string_view text) { banner += text; });
    banner.clear();
    if (!fuzz_support::write_dos_file(machine, KYS_PATH, data, size)) fail("the hot-key file cannot be made");

    auto program = std::make_unique<Program>(machine);
    config::set_slot(program->config.files.kys_path, KYS_PATH);
    config::set_slot(program->config.files.msg_path, MSG_PATH);
    try {
        config::read_hot_keys(*program);
    } catch (const pc::ProgramEnded&) {
        // A start-up failure ends the program; that is a clean end here.
    }
    if (machine.dos().open_count() != 0) fail("the hot-key file stays open");
    return 0;
}

}  // namespace hot_key_file_fuzz
