/*
 * Teaches a QtWindowHost how to make the window of each form, by name. registerWindows hands over
 * one factory per name; a factory gets the form and a parent widget, casts the form to its own
 * class and returns a new window built on it. Nothing is made during registration itself. The
 * casts are static and unchecked, so the name and the class in a registration must belong
 * together: a form of another class under that name would be undefined behaviour.
 */
#include "windows/window_registry.h"

#include "app/home_form.h"
#include "qt_window_host.h"
#include "teams/loading_screen.h"
#include "windows/loading_window.h"
#include "windows/main_window.h"
#include "windows/options_dialog.h"
#include "windows/about_dialog.h"
#include "windows/ballparks_window.h"
#include "windows/directories_dialog.h"
#include "windows/help_window.h"
#include "windows/run_history_window.h"
#include "windows/statistic_files_window.h"
#include "windows/team_card_window.h"
#include "launch/run_history_form.h"
#include "launch/statistic_files_form.h"
#include "teams/team_card_form.h"
#include "tools/about_form.h"
#include "tools/ballparks_form.h"
#include "tools/directories_form.h"
#include "tools/help_form.h"
#include "options/options_form.h"

namespace velmora::gui {

void registerWindows(QtWindowHost& host) {
    // The one window made without a parent; its factory leaves the argument unnamed.
    host.registerWindow("HomeForm", [](TForm& form, QWidget*) -> QWidget* {
        return new MainWindow(static_cast<THomeForm&>(form));
    });
    host.registerWindow("OptionsForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new OptionsDialog(static_cast<TOptionsForm&>(form), main);
    });
    host.registerWindow("DirectoriesForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new DirectoriesDialog(static_cast<TDirectoriesForm&>(form), main);
    });
    host.registerWindow("AboutForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new AboutDialog(static_cast<TAboutForm&>(form), main);
    });
    host.registerWindow("BallparksForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new BallparksWindow(static_cast<TBallparksForm&>(form), main);
    });
    host.registerWindow("HelpForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new HelpWindow(static_cast<THelpForm&>(form), main);
    });
    // The window passes main on to QWidget as its parent, so Qt deletes it together with main if
    // it still exists then.
    host.registerWindow("RunHistoryForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new RunHistoryWindow(static_cast<TRunHistoryForm&>(form), main);
    });
    host.registerWindow("StatisticFilesForm", [](TForm& form, QWidget* main) -> QWidget* {
        return new StatisticFilesWindow(static_cast<TStatisticFilesForm&>(form), main);
    });
    // One window for each team's card, made with its form.
    host.registerWindow("TeamCardForm", [](TForm& form, QWidget* main) -> QWidget* {
        // A card looks through its parent's children for other visible cards and opens a step away
        // from the latest, so the cards must share one parent for the cascade to work.
        return new TeamCardWindow(static_cast<TTeamCardForm&>(form), main);
    });
    // The loading screen made once at start-up is never shown; each scan makes
    // its own, under the same name.
    host.registerWindow("LoadingScreen", [](TForm& form, QWidget* main) -> QWidget* {
        return new LoadingWindow(static_cast<TLoadingScreen&>(form), main);
    });
}

} // namespace velmora::gui
