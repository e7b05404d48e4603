#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace velmora {
class TBallparksForm;
}

namespace velmora::gui {

// Shows one ballpark picture at its natural size from the top-left corner. The
// window takes the picture's size, capped to the screen; a larger picture scrolls.
class BallparksWindow : public QDialog {
public:
    BallparksWindow(TBallparksForm& form, QWidget* parent);
    ~BallparksWindow() override;

    QLabel* picture() const { return picture_; }

private:
    void fitClientSize();

    TBallparksForm& form_;
    QScrollArea* scroll_;
    QLabel* picture_;
    int formSubscription_;
};

} // namespace velmora::gui
