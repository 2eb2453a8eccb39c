// The program DOS runs: its memory, PSP, disk transfer address, Ctrl-Break state and stack.
#include "pc/dos_process.h"

#include <cstdio>
#include <string>

#include "pc/pc.h"

namespace pc {
namespace {

// The last word of the shell's block: 0x40 * 16 - 2 = 0x3FE.
constexpr std::uint16_t SHELL_STACK_POINTER = SHELL_PARAGRAPHS * 16 - 2;

std::string hex(std::uint16_t value) {
    char text[8];
    // Four upper-case hex digits, so 0x12A becomes "012A".
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

std::string far_text(FarPtr address) { return hex(address.segment) + ":" + hex(address.offset); }

std::uint32_t dos_data(std::uint16_t offset) { return FarPtr{DOS_DATA_SEGMENT, offset}.linear(); }

}  // namespace

DosProcess::DosProcess(Pc& pc) : pc_(pc), chain_(pc.memory) {
    chain_.reset(FIRST_MCB_SEGMENT, MEMORY_TOP_SEGMENT);
    // The word just before the list of lists holds the first MCB segment.
    pc_.memory.write_word(dos_data(LIST_OF_LISTS_OFFSET - 2), FIRST_MCB_SEGMENT);
    // The block is first allocated unowned, because its segment, which is also the shell's PSP, is
    // known only after allocation; it is then made to own itself.
    shell_psp_ = *chain_.allocate(SHELL_PARAGRAPHS, FREE_OWNER);
    chain_.set_owner(shell_psp_, shell_psp_);
    write_psp(shell_psp_, SHELL_PARAGRAPHS, shell_psp_, 0);
    pc_.memory.write_word(dos_data(CURRENT_PSP_OFFSET), shell_psp_);
    pc_.memory.write_word(dos_data(DOS2_SECOND_PSP_OFFSET), shell_psp_);
    dta_ = {shell_psp_, PSP_DEFAULT_DTA};
    stack_ = {shell_psp_, SHELL_STACK_POINTER};
}

void DosProcess::write_psp(std::uint16_t psp, std::uint16_t paragraphs, std::uint16_t parent,
                           std::uint16_t environment) {
    std::uint32_t base = psp * 16u;
    pc_.memory.write_word(base + PSP_INT20, PSP_SIGNATURE);
    // For example, a PSP at 0x1300 with 0x40 paragraphs records 0x1340 as the top.
    pc_.memory.write_word(base + PSP_MEMORY_TOP, static_cast<std::uint16_t>(psp + paragraphs));
    pc_.memory.write_word(base + PSP_PARENT, parent);
    pc_.memory.write_word(base + PSP_ENVIRONMENT, environment);
}

std::optional<std::uint16_t> DosProcess::allocate(std::uint16_t paragraphs) {
    return chain_.allocate(paragraphs, current_psp());
}

std::uint16_t DosProcess::current_psp() const { return pc_.memory.read_word(dos_data(CURRENT_PSP_OFFSET)); }

void DosProcess::set_current_psp(std::uint16_t psp) {
    pc_.memory.write_word(dos_data(CURRENT_PSP_OFFSET), psp);
    // Under DOS 2.x the second PSP word is kept equal to the first.
    if (major_version_ < 3) pc_.memory.write_word(dos_data(DOS2_SECOND_PSP_OFFSET), psp);
    pc_.context_log().add("psp " + hex(psp));
}

void DosProcess::set_dta(FarPtr address) {
    dta_ = address;
    pc_.context_log().add("dta " + far_text(address));
}

void DosProcess::set_break_checking(bool on) {
    break_checking_ = on;
    pc_.context_log().add(on ? "break on" : "break off");
}

void DosProcess::set_stack(FarPtr top) {
    stack_ = top;
    pc_.context_log().add("stack " + far_text(top));
}

std::optional<std::uint16_t> DosProcess::load_program(const ProgramImage& image) {
    std::uint16_t parent = current_psp();
    // The environment is allocated first, owned by the parent until the PSP exists. It is freed
    // again if the program block does not fit.
    auto environment = chain_.allocate(ENVIRONMENT_PARAGRAPHS, parent);
    if (!environment) return std::nullopt;
    auto psp = chain_.allocate(image.paragraphs, parent);
    if (!psp) {
        chain_.free(*environment);
        return std::nullopt;
    }
    // Both blocks pass to the new PSP, so free_owned_by releases both when the program ends.
    chain_.set_owner(*environment, *psp);
    chain_.set_owner(*psp, *psp);
    write_psp(*psp, image.paragraphs, parent, *environment);
    std::uint32_t base = *psp * 16u;
    // The parent's SS:SP is saved in the PSP before set_stack replaces it; return_to_parent reads
    // it back from there.
    pc_.memory.write_word(base + PSP_PARENT_STACK, stack_.offset);
    pc_.memory.write_word(base + PSP_PARENT_STACK + 2, stack_.segment);
    set_current_psp(*psp);
    set_dta({*psp, PSP_DEFAULT_DTA});
    // The image's stack segment counts from the PSP.
    set_stack({static_cast<std::uint16_t>(*psp + image.stack_segment), image.stack_pointer});
    return psp;
}

void DosProcess::return_to_parent() {
    std::uint32_t base = current_psp() * 16u;
    std::uint16_t parent = pc_.memory.read_word(base + PSP_PARENT);
    // The parent's stack comes back from the PSP, but its DTA is reset to the default at offset
    // 80h rather than to the one it had set.
    set_stack({pc_.memory.read_word(base + PSP_PARENT_STACK + 2), pc_.memory.read_word(base + PSP_PARENT_STACK)});
    set_current_psp(parent);
    set_dta({parent, PSP_DEFAULT_DTA});
}

void DosProcess::keep_resident(std::uint16_t paragraphs) {
    // At the shell's prompt there is no parent, so nothing happens.
    if (current_psp() == shell_psp_) return;
    // The block shrinks, but the program's files stay open and its PSP stays in memory.
    chain_.shrink(current_psp(), paragraphs);
    return_to_parent();
}

void DosProcess::end_program() {
    std::uint16_t psp = current_psp();
    if (psp == shell_psp_) return;
    // The parent is restored first, while the PSP's fields are still readable. Then the program's
    // files are closed and every block it owns, its environment included, is freed.
    return_to_parent();
    pc_.dos().close_owned_by(psp);
    chain_.free_owned_by(psp);
}

}  // namespace pc
