#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class Component;
class Label;
class Observers;
class Platform;
class TOptionsForm;
struct ProgramState;

// The command line "Run ZMP" would run now: the program as it runs (Wine
// included; the slot's text when it is found nowhere) and the switches, or
// " /cmd:" and the command file's name when one is used; while the Options
// dialog is open, with the version its list shows. Nothing is written. For a
// Wine run the statistics path's short form is Wine's only with askWine, as
// asking starts Wine; else its long form stands in.
std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform,
                               bool askWine = false);

// What the command line of a team set-up sends that no one chose: a side whose
// Use check is on while its team box shows no team goes to ZMP as "/v:" or
// "/h:" with nothing after it. Each such side is named ("Visiting team not
// chosen"), or, when the team saved for it is not among the teams listed, that
// team ("Visiting team 85cedarh is not in the team folder"); empty when none.
std::string teamChoiceWarning(const ProgramState& state, const TOptionsForm& options);

// The command line and its warning as the windows show them: the main
// window's status line (statusLine: the warning first, so that a long line's
// end never hides it, then "ZMP command line: " and the line, its hint the
// same) and the Options dialog's CommandPreviewBox and CommandWarningLabel
// (shown only with a warning). Any change of the dialog's controls or of its
// showing, or of the other components watched, puts them out of date; update()
// then composes them once, however many changes came before it.
class CommandPreview {
public:
    CommandPreview(const ProgramState& state, TOptionsForm& options, Platform& platform, Label& statusLine,
                   std::initializer_list<Component*> alsoWatched);
    ~CommandPreview();
    CommandPreview(const CommandPreview&) = delete;
    CommandPreview& operator=(const CommandPreview&) = delete;

    // Composes the texts again when something changed since they were composed.
    void update();

private:
    void watch(Observers& observers);

    const ProgramState& state_;
    TOptionsForm& options_;
    Platform& platform_;
    Label& statusLine_;
    bool outOfDate_ = true;
    std::vector<std::pair<Observers*, int>> subscriptions_;
};

} // namespace velmora
