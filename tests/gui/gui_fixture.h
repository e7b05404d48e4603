#pragma once

#include "app/program.h"
#include "fakes/fake_platform.h"
#include "qt_app.h"
#include "qt_window_host.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "windows/window_registry.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace velmora::testing {

// A whole program with its real Qt windows, on a fake platform, in a fresh
// Home Directory, with a config folder of its own for what the windows keep
// between starts. The program goes before the windows' host, as in the app.
template <class PlatformType = FakePlatform, class HostType = gui::QtWindowHost>
class GuiFixture : public ::testing::Test {
protected:
    GuiFixture() {
        qtApp();
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
        setenv("XDG_CONFIG_HOME", configHome.path().c_str(), 1);
        platform.cwd = home.path();
        gui::registerWindows(windows);
    }
    ~GuiFixture() override {
        if (oldConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    // Writes velmora.ini and creates the forms, start-up included.
    void start(const std::string& settings) {
        writeFile(home / "velmora.ini", settings);
        program = std::make_unique<Program>(platform, windows);
        program->createForms();
    }
    std::string locationOnly() const { return "[Location]\r\nDAT Directory=" + home.path() + "\r\n"; }

    // Clicks the item, which opens a modal window, and runs the person's part
    // while the window is up; the part closes it. Fails when the part never ran,
    // so that checks inside it cannot pass unseen.
    static void whileModal(MenuItem& opener, const std::function<void()>& person) {
        bool ran = false;
        // Gone with this call: a part that did not run never runs later.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            person();
            ran = true;
        });
        timer.start(0);
        opener.userClick();
        EXPECT_TRUE(ran) << opener.name() << " opened no window the checks could run in";
    }

    std::optional<std::string> oldConfig_;
    // The person's config folder, apart from the Home Directory.
    TempFolder configHome;
    TempFolder home;
    PlatformType platform;
    HostType windows;
    std::unique_ptr<Program> program;
};

} // namespace velmora::testing
