/*
 * Answers memory questions from counters the C allocator and the kernel keep, holding no state
 * itself.
 */
#include "engine/MemoryInfo.h"

#include <malloc.h>
#include <sys/resource.h>

namespace px {

std::size_t MemoryInfo::heapBytesInUse() {
    struct mallinfo2 info = mallinfo2();
    // uordblks leaves out the blocks mapped separately, which hblkhd counts.
    return info.uordblks + info.hblkhd;
}

std::size_t MemoryInfo::peakResidentBytes() {
    struct rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;  // reported in kilobytes
}

void MemoryInfo::reclaim() {
    malloc_trim(0);
}

}  // namespace px
