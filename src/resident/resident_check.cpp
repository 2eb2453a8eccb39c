// Looking for a resident copy along the memory control block chain.
#include "resident/resident_check.h"

#include "config/message_file.h"
#include "pc/pc.h"
#include "program/program.h"
#include "resident/hooks.h"
#include "resident/program_image.h"

namespace resident {
namespace {

// start_resident passes the value show_message returns for this message to terminate as the exit
// code.
constexpr std::int16_t MSG_ALREADY_RESIDENT = 58;
constexpr std::uint8_t DOS2_MAX_SLOTS = 2;

// Whether the bytes at address hold signature (its terminating zero not compared).
bool holds_signature(const pc::Memory& memory, pc::FarPtr address, const char* signature) {
    // The bytes are compared from the linear address. An empty signature matches any memory.
    std::uint32_t at = address.linear();
    for (const char* c = signature; *c != '\0'; ++c, ++at)
        if (memory.read_byte(at) != static_cast<std::uint8_t>(*c)) return false;
    return true;
}

}  // namespace

void start_resident(Program& p) {
    record_dos_state(p);
    // The program goes resident only when no earlier block's owner carries the signature.
    if (find_installed_copy(p, RESIDENT_SIGNATURE) == 0) go_resident(p);
    std::int16_t result = config::show_message(p, MSG_ALREADY_RESIDENT, 0, 0, config::MSG_TO_CONSOLE, 0);
    machine_of(p).terminate(static_cast<std::uint8_t>(result));
}

void record_dos_state(Program& p) {
    pc::Pc& machine = machine_of(p);
    Resident& r = resident_of(p);
    r.indos_flag = machine.indos_address();
    pc::FarPtr lists = machine.process().list_of_lists();
    // The segment of the first memory control block is the word just below the list-of-lists
    // address.
    r.first_mcb =
        machine.memory.read_word(pc::FarPtr{lists.segment, static_cast<std::uint16_t>(lists.offset - 2)}.linear());
    r.own_dta = machine.process().dta();
    r.dos_major_version = machine.process().major_version();
    // Only DOS versions below 3 have their current-PSP words searched for.
    if (r.dos_major_version < 3) find_dos2_psp_slots(p);
}

std::int16_t find_installed_copy(Program& p, const char* signature) {
    const pc::Pc& machine = machine_of(p);
    const pc::MemoryChain& chain = machine.process().chain();
    const std::uint16_t own_psp = resident_of(p).own_psp;
    for (std::uint16_t mcb = resident_of(p).first_mcb; chain.kind(mcb) == pc::MCB_MIDDLE; mcb = chain.next(mcb)) {
        std::uint16_t owner = chain.owner(mcb);
        // owner * 16 is the linear address of the owner's PSP. Blocks whose owner has no PSP
        // signature there are skipped.
        if (machine.memory.read_word(owner * 16u) != pc::PSP_SIGNATURE) continue;
        // Copies after this one in the chain are never counted.
        if (owner == own_psp) return 0;  // no copy lies before this one
        if (holds_signature(machine.memory, signature_address(owner), signature)) return 1;
    }
    return 0;
}

bool still_resident(const Program& p) {
    std::uint16_t psp = resident_of(p).own_psp;
    // A zero own_psp means no PSP has been recorded, so the answer is false without reading
    // memory.
    return psp != 0 && holds_signature(machine_of(p).memory, signature_address(psp), RESIDENT_SIGNATURE);
}

void find_dos2_psp_slots(Program& p) {
    pc::Pc& machine = machine_of(p);
    Resident& r = resident_of(p);
    const std::uint16_t own = r.own_psp;
    // probe differs from own, so a word that follows set_current_psp can be told from one that
    // merely equals own.
    const std::uint16_t probe = static_cast<std::uint16_t>(own + 1);
    const std::uint16_t segment = r.indos_flag.segment;
    const std::uint32_t limit = r.first_mcb * 16u;
    // Interrupts stay off while the current PSP is briefly probe, so no handler runs under the
    // wrong PSP.
    machine.disable_interrupts();
    r.dos2_psp_slot_count = 0;
    // The search scans byte offsets of the InDOS segment below the first memory control block. It
    // ends after two slots or offset FFFEh.
    for (std::uint32_t o = 0; o < 0xFFFF && r.dos2_psp_slot_count < DOS2_MAX_SLOTS && segment * 16u + o < limit; ++o) {
        std::uint32_t at = segment * 16u + o;
        if (machine.memory.read_word(at) != own) continue;
        machine.process().set_current_psp(probe);
        // For example, a word reading 1234h that reads 1235h once the current PSP is set to 1235h
        // is recorded as a slot.
        if (machine.memory.read_word(at) == probe)
            r.dos2_psp_slots[r.dos2_psp_slot_count++] = static_cast<std::uint16_t>(o);
        // The own PSP is restored after each candidate, whether or not it was a slot.
        machine.process().set_current_psp(own);
    }
    machine.enable_interrupts();
}

}  // namespace resident
