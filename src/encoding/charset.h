// The character sets a dictionary's text is held in.
#pragma once

namespace encoding {

enum class Charset {
    cp437,     // code page 437
    croatian,  // the Croatian 7-bit variant: letters on @ [ \ ] ^ ` { | } ~, code page 437 above 7Fh
    cp866,     // the stored Cyrillic set in the files; code page 866 (the r set) on screen
};

}  // namespace encoding
