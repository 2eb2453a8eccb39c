// The one error of an import: what went wrong, naming the file and the place.
#pragma once

#include <stdexcept>
#include <string>

namespace dict_import {

class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dict_import
