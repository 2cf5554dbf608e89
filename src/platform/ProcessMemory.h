#pragma once

// The memory of the program's own process.
class ProcessMemory {
public:
    // Hands back to the system the pages that the allocator keeps free: start-up builds and
    // drops far more than a status item keeps, and the allocator would hold on to it for the
    // whole run.
    static void returnFreePages();
};
