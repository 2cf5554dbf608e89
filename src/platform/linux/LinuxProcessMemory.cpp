#include "ProcessMemory.h"

#include <malloc.h>

void ProcessMemory::returnFreePages() {
    // glibc's malloc gives back only the top of the heap by itself; malloc_trim also returns the
    // free pages between the blocks still in use, in every arena.
    ::malloc_trim(0);
}
