/*
 * Scans a folder's entries on one thread or several and returns the team count kept by
 * ScanReports. The folder overload starts the record in seen first, which the other expects its
 * caller to have done.
 */
#include "teams/team_data_scan.h"

#include "teams/scan_engines.h"
#include "teams/scan_reports.h"
#include "teams/team_data_files.h"
#include "teams/team_folder.h"

namespace velmora {

int scanTeamDataFiles(const TeamFolder& entries, const TeamScanEvents& events, unsigned threads,
                      SeenEntries* seen) {
    ScanReports reports(entries, events, seen);
    if (threads > 1) {
        scanOnThreads(entries, reports, threads);
    } else {
        // One thread counts apart, by a reading of its own, before the scan.
        if (reports.counting()) reports.counted(countTeamDataFiles(entries, threads));
        scanOnOneThread(entries, reports);
    }
    return reports.teamCount();
}

int scanTeamDataFiles(const std::string& folder, const TeamScanEvents& events, unsigned threads,
                      SeenEntries* seen) {
    startSeeing(seen, folder);
    if (threads > 1) return scanFolderOnThreads(folder, events, threads, seen);
    return scanTeamDataFiles(TeamFolder(folder), events, threads, seen);
}

} // namespace velmora
