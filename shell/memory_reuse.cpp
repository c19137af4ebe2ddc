#include "shell/memory_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 256 << 20;
    // Large blocks come from the heap rather than from mappings of their own, which are
    // returned at once; and the heap's free top is kept up to the same size.
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

} // namespace shell
