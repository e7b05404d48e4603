#include "teams/ordered_work.h"

#include <sched.h>

namespace velmora {

// The cores this process may run on, as taskset or a container's limits leave
// them: more threads than that only take turns on the same cores.
unsigned coreWorkThreads() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    const unsigned count = usable > 0 ? static_cast<unsigned>(usable) : std::thread::hardware_concurrency();
    return std::max(count, 1u);
}

unsigned folderWorkThreads() { return std::min(coreWorkThreads(), 8u); }

} // namespace velmora
