#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace velmora::gui {

// A pair of small arrow buttons, one above the other, as beside a letter.
class UpDownWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpDownWidget(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    // The label that shows the up-down's position: a screen reader reads its
    // text as the up-down's value.
    void setShownBy(QLabel* label) { shownBy_ = label; }
    QString shownValue() const { return shownBy_ ? shownBy_->text() : QString(); }
    void step(bool up) { emit stepped(up); }

signals:
    void stepped(bool up);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLabel> shownBy_;
};

} // namespace velmora::gui
