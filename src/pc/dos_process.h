// DOS's view of the running program (INT 21h): the memory block chain, loading a
// program with its PSP and environment, the current PSP, the disk transfer address,
// Ctrl-Break checking, the version, the list of lists, the stack, and the two ways a
// program ends (4Ch and terminate-and-stay-resident 31h).
#pragma once

#include <cstdint>
#include <optional>

#include "pc/bios_data.h"
#include "pc/memory.h"
#include "pc/memory_chain.h"

namespace pc {

class Pc;

// Conventional memory that DOS hands out: from the first control block to 640 KB.
constexpr std::uint16_t FIRST_MCB_SEGMENT = 0x1200;
constexpr std::uint16_t MEMORY_TOP_SEGMENT = 0xA000;

// In the DOS data segment: the words that hold the current PSP (the second one only
// under DOS 2.x), and the list of lists, the word before which is the first MCB.
constexpr std::uint16_t CURRENT_PSP_OFFSET = 0x0110;
constexpr std::uint16_t DOS2_SECOND_PSP_OFFSET = 0x0140;
constexpr std::uint16_t LIST_OF_LISTS_OFFSET = 0x0126;

// Offsets in a program segment prefix.
constexpr std::uint16_t PSP_INT20 = 0x00;         // word 20CDh, the INT 20h instruction
constexpr std::uint16_t PSP_MEMORY_TOP = 0x02;    // segment after the program's memory
constexpr std::uint16_t PSP_PARENT = 0x16;        // PSP of the program that started it
constexpr std::uint16_t PSP_ENVIRONMENT = 0x2C;   // segment of its environment block
constexpr std::uint16_t PSP_PARENT_STACK = 0x2E;  // the parent's SS:SP, as offset then segment
constexpr std::uint16_t PSP_DEFAULT_DTA = 0x80;
constexpr std::uint16_t PSP_SIGNATURE = 0x20CD;
constexpr std::uint16_t PSP_PARAGRAPHS = 0x10;

constexpr std::uint16_t ENVIRONMENT_PARAGRAPHS = 0x10;
constexpr std::uint16_t SHELL_PARAGRAPHS = 0x40;

// What a program file asks of the loader: its size and where its stack starts,
// both counted from its PSP.
struct ProgramImage {
    std::uint16_t paragraphs = 0;     // the program block, PSP included
    std::uint16_t stack_segment = 0;  // paragraphs above the PSP
    std::uint16_t stack_pointer = 0;
};

class DosProcess {
public:
    // DOS just booted, its command shell the current program at the prompt.
    explicit DosProcess(Pc& pc);

    // INT 21h 30h. A machine can run DOS 2.x, which keeps the current PSP in two places.
    std::uint8_t major_version() const { return major_version_; }
    void set_major_version(std::uint8_t major) { major_version_ = major; }

    FarPtr list_of_lists() const { return {DOS_DATA_SEGMENT, LIST_OF_LISTS_OFFSET}; }  // 52h
    MemoryChain& chain() { return chain_; }
    const MemoryChain& chain() const { return chain_; }
    std::optional<std::uint16_t> allocate(std::uint16_t paragraphs);   // 48h, owned by the current PSP
    bool free(std::uint16_t segment) { return chain_.free(segment); }  // 49h

    std::uint16_t current_psp() const;        // 62h
    void set_current_psp(std::uint16_t psp);  // 50h
    std::uint16_t shell_psp() const { return shell_psp_; }

    FarPtr dta() const { return dta_; }                      // 2Fh
    void set_dta(FarPtr address);                            // 1Ah
    bool break_checking() const { return break_checking_; }  // 33h 00h
    void set_break_checking(bool on);                        // 33h 01h
    FarPtr stack() const { return stack_; }                  // SS:SP
    void set_stack(FarPtr top);

    // EXEC: an environment block and a program block, both owned by the new PSP,
    // which becomes current with its default disk transfer address and the image's
    // stack. Nothing when memory is short.
    std::optional<std::uint16_t> load_program(const ProgramImage& image);
    // INT 21h 31h: the program block keeps its first paragraphs, the parent comes back.
    void keep_resident(std::uint16_t paragraphs);
    // INT 21h 4Ch: the program's files are closed and its blocks freed, the parent
    // comes back. Nothing happens at the shell's own prompt.
    void end_program();

private:
    void write_psp(std::uint16_t psp, std::uint16_t paragraphs, std::uint16_t parent, std::uint16_t environment);
    void return_to_parent();

    Pc& pc_;
    MemoryChain chain_;
    std::uint8_t major_version_ = 5;
    std::uint16_t shell_psp_ = 0;
    FarPtr dta_;
    FarPtr stack_;
    bool break_checking_ = false;
};

}  // namespace pc
