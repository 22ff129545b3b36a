#include "engine/MemoryInfo.h"

#include <malloc.h>

namespace px {

std::size_t MemoryInfo::heapBytesInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void MemoryInfo::reclaim() {
    malloc_trim(0);
}

}  // namespace px
