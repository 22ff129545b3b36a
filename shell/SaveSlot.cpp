#include "shell/SaveSlot.h"

#include <utility>

namespace pondrix {

void SaveSlot::schedule(std::function<void()> fn, double delaySec) {
    cancel();
    id_ = loop_.callLater(delaySec * 1000, [this, fn = std::move(fn)] {
        // Forget the id first: the call may schedule the next one into this slot.
        id_.reset();
        fn();
    });
}

void SaveSlot::cancel() {
    if (id_) loop_.cancel(*id_);
    id_.reset();
}

}  // namespace pondrix
