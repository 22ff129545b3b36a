#pragma once
// The memory-use query and the reclaim request behind the game's memory check and the test
// build's overlay.

#include <cstddef>

namespace px {

/// The heap as the C allocator sees it.
class MemoryInfo {
public:
    /// Bytes the program holds on the heap now (small blocks and separately mapped large ones).
    static std::size_t heapBytesInUse();
    /// The most bytes of memory the process has held resident at once so far (0 if unknown).
    static std::size_t peakResidentBytes();
    /// Asks the allocator to give unused heap memory back to the system.
    static void reclaim();
};

}  // namespace px
