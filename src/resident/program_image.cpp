// Loading dravimol's image into a block of its own.
#include "resident/program_image.h"

#include "pc/pc.h"
#include "program/program.h"

namespace resident {

void load_image(Program& p) {
    pc::Pc& machine = machine_of(p);
    // An empty result means DOS had too little memory for the layout; the program then ends with
    // exit code 1.
    auto psp = machine.process().load_program({IMAGE_PARAGRAPHS, DATA_PARAGRAPH, STACK_TOP});
    if (!psp) {
        machine.write_stdout("Not enough memory\n");
        throw pc::ProgramEnded{1};
    }
    resident_of(p).own_psp = *psp;
    // A later start looks for this text in the same place, counted from a copy's PSP.
    write_signature(machine.memory, *psp, RESIDENT_SIGNATURE);
}

void write_signature(pc::Memory& memory, std::uint16_t psp, std::string_view signature) {
    std::uint32_t at = signature_address(psp).linear();
    for (char c : signature) memory.write_byte(at++, static_cast<std::uint8_t>(c));
    memory.write_byte(at, 0);
}

}  // namespace resident
