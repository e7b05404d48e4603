#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

struct ProgramState;
struct RunRecord;

// Runs a program text with its switches as a run of ZMP: as their words, never
// through a shell, in the Home Directory, waiting until it ends, and logs it in
// the Home Directory's run log. A program that cannot be started is told.
// True when the program started.
bool runZmpCommand(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                   const std::string& program, const std::string& switches);
// The same with the switches as the words ZMP is given.
bool runZmpWords(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                 const std::string& program, const std::vector<std::string>& switches);

// Runs a logged run's program and switches again, exactly as they were run.
bool runRecordAgain(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                    const RunRecord& record);
// Runs the log's last run again; an empty log, or a last line that cannot be
// read, is told and nothing runs.
bool runLastRunAgain(const ProgramState& state, Platform& platform, const MessageSink& showMessage);

} // namespace velmora
