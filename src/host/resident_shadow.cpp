// The resident copy's block on the emulated PC.
#include "host/resident_shadow.h"

#include "pc/pc.h"
#include "program/program.h"
#include "resident/program_image.h"

namespace host {

void place_resident_copy(Program& program, const std::string& signature) {
    using namespace resident;
    pc::Pc& machine = machine_of(program);
    // With no block loaded there is nothing to place, so the signature is not written.
    auto psp = machine.process().load_program({IMAGE_PARAGRAPHS, DATA_PARAGRAPH, STACK_TOP});
    if (!psp) return;
    write_signature(machine.memory, *psp, signature);
    // Keeps the block at the full image size the block was loaded with.
    machine.process().keep_resident(IMAGE_PARAGRAPHS);
}

}  // namespace host
