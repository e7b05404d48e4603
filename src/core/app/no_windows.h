#pragma once

#include "controls/window_host.h"

namespace velmora {

// No windows: showing a form runs its show handler and returns at once.
class NoWindows : public WindowHost {
public:
    void formCreated(TForm&) override {}
    void formDestroyed(TForm&) override {}
    void showForm(TForm&) override {}
    void runModal(TForm&) override {}
    void hideForm(TForm&) override {}
    void repaintForm(TForm&) override {}
};

} // namespace velmora
