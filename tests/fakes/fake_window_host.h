#pragma once

#include "controls/window_host.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

// Stands in for the windows: records what is shown, and while a form is shown
// modally runs what the test says the user does in it. A modal form still open
// afterwards is closed, as a user would.
class FakeWindowHost : public WindowHost {
public:
    std::vector<std::string> created;
    std::vector<std::string> destroyed;
    std::vector<std::string> shown;
    std::vector<std::string> modal;
    std::vector<std::string> hidden;
    int repaints = 0;
    // Keyed by form name.
    std::map<std::string, std::function<void(TForm&)>> whileModal;
    std::map<std::string, std::function<void(TForm&)>> onRepaint;
    std::map<std::string, std::function<void(TForm&)>> onShow;

    void formCreated(TForm& form) override;
    void formDestroyed(TForm& form) override;
    void showForm(TForm& form) override;
    void runModal(TForm& form) override;
    void hideForm(TForm& form) override;
    void repaintForm(TForm& form) override;
};

} // namespace velmora::testing
