// Removal: the vectors back, the signature gone, the blocks freed.
#include "resident/removal.h"

#include <vector>

#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "pc/bios_calls.h"
#include "pc/pc.h"
#include "program/program.h"
#include "resident/program_image.h"
#include "screen/font_loader.h"

namespace resident {
namespace {

// These are the four vectors the program hooks; HOOKED below pairs each with its hook's offset in
// the program's code.
constexpr std::uint8_t TIMER = 0x08, KEYBOARD = 0x09, DISK = 0x13, DOS_IDLE = 0x28;
constexpr char REMOVED_TEXT[] = "\nParlavox has been removed from memory.\n";

// A hooked vector is "still ours" when it equals code_address(own_psp, hook_offset).
struct HookedVector {
    std::uint8_t vector;
    std::uint16_t hook_offset;
};
// The order in which the vectors are checked.
constexpr HookedVector HOOKED[] = {
    {DISK, DISK_HOOK_OFFSET},
    {KEYBOARD, KEYBOARD_HOOK_OFFSET},
    {DOS_IDLE, IDLE_HOOK_OFFSET},
    {TIMER, TIMER_HOOK_OFFSET},
};

// The segments of the blocks this copy owns, along the chain as far as "M" blocks go.
std::vector<std::uint16_t> own_blocks(const pc::MemoryChain& chain, std::uint16_t first_mcb, std::uint16_t psp) {
    std::vector<std::uint16_t> blocks;
    // The walk stops at the first block whose kind is not MCB_MIDDLE, so that block is never
    // looked at. The segment kept is mcb + 1 because a block's memory starts one paragraph after
    // its header.
    for (std::uint16_t mcb = first_mcb; chain.kind(mcb) == pc::MCB_MIDDLE; mcb = chain.next(mcb))
        if (chain.owner(mcb) == psp) blocks.push_back(static_cast<std::uint16_t>(mcb + 1));
    return blocks;
}

}  // namespace

void check_removable(Program& p) {
    pc::Pc& machine = machine_of(p);
    std::uint16_t psp = resident_of(p).own_psp;
    for (const HookedVector& h : HOOKED) {
        // A vector that no longer points at this copy's hook has been hooked again since. Putting
        // the old vector back would cut that later hook out, so the program beeps and stays.
        if (machine.get_vector(h.vector) != code_address(psp, h.hook_offset)) {
            pc::bios::console_write(machine, "\a");
            return;
        }
    }
    remove_resident(p);
}

void remove_resident(Program& p) {
    pc::Pc& machine = machine_of(p);
    const Resident& r = resident_of(p);
    pc::bios::console_write(machine, REMOVED_TEXT);
    // The saved vectors go back before the hook code is removed.
    machine.set_vector(TIMER, r.old_timer);
    machine.set_vector(KEYBOARD, r.old_keyboard);
    machine.set_vector(DOS_IDLE, r.old_idle);
    machine.set_vector(DISK, r.old_disk);
    for (const HookedVector& h : HOOKED) machine.remove_code(code_address(r.own_psp, h.hook_offset));
    // Zeroing the signature's first byte stops still_resident and find_installed_copy from
    // matching this copy.
    machine.memory.write_byte(signature_address(r.own_psp).linear(), 0);
    // own_blocks collects every block first, so the walk reads the chain as it was before any
    // block is freed.
    for (std::uint16_t block : own_blocks(machine.process().chain(), r.first_mcb, r.own_psp))
        machine.process().free(block);
    dictionary::close_dictionary(p);
    // At start-up only the Russian dictionary replaced glyphs, so only then is the ROM font
    // reloaded.
    if (config::config_of(p).language_id == dictionary::LANG_RUSENG)
        screen::load_font(p, screen::FONT_ROM, config::config_of(p).files.font_path.data());
}

}  // namespace resident
