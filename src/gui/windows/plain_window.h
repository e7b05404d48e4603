#pragma once

#include <QDialog>

namespace velmora {
class TForm;
}

namespace velmora::gui {

// A dialog that shows only its form's caption: the window of a form that has
// no window of its own, such as the loading screen made at start-up.
class PlainWindow : public QDialog {
public:
    PlainWindow(TForm& form, QWidget* parent);
};

} // namespace velmora::gui
