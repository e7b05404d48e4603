#include "windows/window_registry.h"

#include "app/home_form.h"
#include "qt_window_host.h"
#include "teams/loading_screen.h"
#include "windows/loading_window.h"
#include "windows/main_window.h"

namespace velmora::gui {

void registerWindows(QtWindowHost& host) {
    host.registerWindow("HomeForm", [](TForm& form, QWidget*) -> QWidget* {
        return new MainWindow(static_cast<THomeForm&>(form));
    });
    // The loading screen made once at start-up is never shown; each scan makes
    // its own, under the same name.
    host.registerWindow("LoadingScreen", [](TForm& form, QWidget* main) -> QWidget* {
        return new LoadingWindow(static_cast<TLoadingScreen&>(form), main);
    });
}

} // namespace velmora::gui
