// The comparison behind the index order and every search.
#include "dictionary/word_order.h"

#include <cstddef>

namespace dictionary {

int compare_words(const char* a, const char* b) {
    for (std::size_t i = 0;; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca == 0) return cb == 0 ? 0 : -1;
        if (ca == cb) continue;
        if (fold_letter(ca) != fold_letter(cb)) return fold_letter(ca) - fold_letter(cb);
    }
}

}  // namespace dictionary
