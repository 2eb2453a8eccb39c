// Where dravimol's code and data lie in its memory block. Every copy of the program
// has the same layout counted from its own PSP, so one copy finds another's data.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/memory.h"

struct Program;

namespace resident {

// The block: the PSP, then the code, then the data with the stack of 4000 bytes on top.
constexpr std::uint16_t CODE_PARAGRAPH = 0x0010;  // counted from the PSP
constexpr std::uint16_t CODE_PARAGRAPHS = 0x0100;
constexpr std::uint16_t DATA_PARAGRAPH = CODE_PARAGRAPH + CODE_PARAGRAPHS;
constexpr std::uint16_t DATA_BYTES = 0x6000;  // data and zero-initialised data
constexpr std::uint16_t STACK_BYTES = 4000;
constexpr std::uint16_t STACK_TOP = DATA_BYTES + STACK_BYTES;  // offset in the data segment
constexpr std::uint16_t IMAGE_PARAGRAPHS = DATA_PARAGRAPH + (STACK_TOP + 15) / 16;

// The text by which a second start recognises a resident copy, and its place in the data.
constexpr char RESIDENT_SIGNATURE[] = "Parlavox 3.0";
constexpr std::uint16_t SIGNATURE_OFFSET = 0x0010;

// The code in the code segment that the vectors point at.
constexpr std::uint16_t TIMER_HOOK_OFFSET = 0x0100;
constexpr std::uint16_t KEYBOARD_HOOK_OFFSET = 0x0180;
constexpr std::uint16_t IDLE_HOOK_OFFSET = 0x0200;
constexpr std::uint16_t DISK_HOOK_OFFSET = 0x0280;
constexpr std::uint16_t BREAK_HANDLER_OFFSET = 0x0300;
constexpr std::uint16_t CRITICAL_ERROR_HANDLER_OFFSET = 0x0340;

// Segments of a copy whose PSP is psp.
constexpr std::uint16_t code_segment(std::uint16_t psp) { return static_cast<std::uint16_t>(psp + CODE_PARAGRAPH); }
constexpr std::uint16_t data_segment(std::uint16_t psp) { return static_cast<std::uint16_t>(psp + DATA_PARAGRAPH); }
constexpr pc::FarPtr code_address(std::uint16_t psp, std::uint16_t offset) { return {code_segment(psp), offset}; }
constexpr pc::FarPtr signature_address(std::uint16_t psp) { return {data_segment(psp), SIGNATURE_OFFSET}; }

// Writes signature, with its terminating zero, where the copy whose PSP is psp keeps it.
void write_signature(pc::Memory& memory, std::uint16_t psp, std::string_view signature);

// DOS loads the program: its blocks, its PSP (the current one from now on), its
// data with the signature, and its stack. Ends the program when memory is short.
void load_image(Program& p);

}  // namespace resident
