#pragma once
// Heap allocations of the whole process, counted by the benchmark's own operator new.
namespace bench {

unsigned long heapAllocations();

}  // namespace bench
