#pragma once

#include "controls/window_host.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace velmora::gui {

// Makes, shows and hides the Qt window of each core form. Windows are made by
// the factory registered under the form's name; a form without one gets a
// plain window showing its caption.
class QtWindowHost : public WindowHost {
public:
    using Factory = std::function<QWidget*(TForm& form, QWidget* mainWindow)>;
    using Clock = std::chrono::steady_clock;
    // A window is drawn at code's request at most once in this time, every
    // other frame of a 60 Hz screen: smooth for a progress bar, while a scan
    // asks far more often and each drawing takes time from the reading.
    static constexpr std::chrono::milliseconds RepaintInterval{33};

    void registerWindow(const std::string& formName, Factory factory);
    QWidget* windowOf(TForm& form) const;
    QWidget* mainWindow() const { return main_; }

    void formCreated(TForm& form) override;
    void formDestroyed(TForm& form) override;
    void showForm(TForm& form) override;
    void runModal(TForm& form) override;
    void hideForm(TForm& form) override;
    // Draws the form's latest state unless its window was drawn less than an
    // interval ago; a request so skipped is made good by the next one at or
    // after the interval, or else when the message loop next runs.
    void repaintForm(TForm& form) override;

protected:
    // The time repaints are spaced by; a test sets its own.
    virtual Clock::time_point now() const { return Clock::now(); }

private:
    std::map<std::string, Factory> factories_;
    std::map<TForm*, QPointer<QWidget>> windows_;
    std::set<TForm*> modal_;
    struct Drawn {
        Clock::time_point at;
        // Draws the latest state when the message loop runs after a skipped request.
        QPointer<QTimer> catchUp;
    };
    std::map<TForm*, Drawn> drawn_;
    QPointer<QWidget> main_;
};

} // namespace velmora::gui
