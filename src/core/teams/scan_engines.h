#pragma once

#include <string>

namespace velmora {

struct SeenEntries;
struct TeamScanEvents;
class ScanReports;
class TeamFolder;

// The two engines of the team data scan. Each reads every entry whole, in
// listing order, and feeds what it finds to reports; an entry that cannot be
// read raises "Cannot open file <path>" where its turn comes.

// Each entry read and summed in its turn; the lines are told as they are taken.
void scanOnOneThread(const TeamFolder& entries, ScanReports& reports);
// Each entry read and summed once on a pool of threads, ahead of its turn; a
// count asked for comes from the same reading.
void scanOnThreads(const TeamFolder& entries, ScanReports& reports, unsigned threads);
// The same over a folder the pool begins to read while it is listed; returns
// the team count.
int scanFolderOnThreads(const std::string& folder, const TeamScanEvents& events, unsigned threads,
                        SeenEntries* seen);

} // namespace velmora
