#pragma once

#include <QDialog>

namespace velmora {
class TAboutForm;
}

namespace velmora::gui {

// "About Velmora...": the icon and five lines; a click anywhere closes it.
class AboutDialog : public QDialog {
public:
    AboutDialog(TAboutForm& form, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TAboutForm& form_;
};

} // namespace velmora::gui
