// The errors of an import: what went wrong, naming the file and the place.
#pragma once

#include <stdexcept>
#include <string>

namespace dict_import {

class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another program keeps the dictionary's lock: nothing was changed, and the import
// can be tried again when it has finished.
class LockBusy : public ImportError {
public:
    using ImportError::ImportError;
};

}  // namespace dict_import
