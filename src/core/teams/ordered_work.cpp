#include "teams/ordered_work.h"

namespace velmora {

unsigned folderWorkThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

} // namespace velmora
