#include "base/heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Keep_large_blocks_returnable() {
#if defined(__GLIBC__)
    // Setting the limit at all turns off its growth; the value is the usual
    // starting one.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
