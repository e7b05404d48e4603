#pragma once

#include <QLabel>
#include <QWidget>

namespace velmora {
class Label;
}

namespace velmora::gui {

// A text of the status bar, from its left end: a long one gives way in its
// middle, so that a command line keeps its teams and games in sight; the whole
// text shows as its tooltip and is copied by Copy in its context menu.
class StatusLabel : public QLabel {
public:
    explicit StatusLabel(QWidget* parent);
    // The text as drawn in the room it has.
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The status bar's two texts side by side from its left end: the latest
// message takes the room its text needs (none while there is none, at most
// half), the command line a run would run now the rest.
class StatusTexts : public QWidget {
public:
    StatusTexts(QWidget* parent, Label& message, Label& commandLine);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* message_;
};

} // namespace velmora::gui
