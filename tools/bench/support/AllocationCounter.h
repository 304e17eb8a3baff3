#pragma once

#include <cstdint>

namespace bench {

// Every operator new of the process so far (linking this library replaces the global allocation functions).
uint64_t AllocationCount();

}  // namespace bench
