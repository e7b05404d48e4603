#pragma once

#include "app/program.h"
#include "fakes/fake_platform.h"
#include "fakes/fake_window_host.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// A whole program on the fakes, started from a fresh Home Directory.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture();

    // Writes velmora.ini in the Home Directory.
    void writeSettings(const std::string& text);
    std::string readSetting(const std::string& section, const std::string& key,
                            const std::string& def = "") const;
    std::string settingsText() const;

    // Creates the windows (start-up runs) and shows the main window.
    void start();

    THomeForm& homeForm() { return *program->HomeForm; }
    // The main window's Launch item of that name (StatFileViewer1, ...).
    MenuItem& launchItem(std::string_view name);
    ProgramState& state() { return program->app.state(); }
    TOptionsForm& optionsForm() { return *program->OptionsForm; }
    // The team list's file names in the order shown, and the three team labels
    // (previous, current, next).
    std::vector<std::string> captions();
    std::vector<std::string> labels();

    TempFolder homeDir;
    FakePlatform platform;
    FakeWindowHost windows;
    std::unique_ptr<Program> program;
};

// Runs fn in a child process without root's rights, so that folder permissions
// bind it as they bind a user; returns the child's exit status.
int runUnprivileged(const std::function<int()>& fn);

} // namespace velmora::testing
