#pragma once
// Heap allocations of the whole process, counted by the process's own operator new.
namespace vxtest {

unsigned long heapAllocations();

}  // namespace vxtest
