#pragma once

#include "app/window_host.h"

#include <QPointer>
#include <QWidget>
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

    void registerWindow(const std::string& formName, Factory factory);
    QWidget* windowOf(TForm& form) const;
    QWidget* mainWindow() const { return main_; }

    void formCreated(TForm& form) override;
    void formDestroyed(TForm& form) override;
    void showForm(TForm& form) override;
    void runModal(TForm& form) override;
    void hideForm(TForm& form) override;
    void repaintForm(TForm& form) override;

private:
    std::map<std::string, Factory> factories_;
    std::map<TForm*, QPointer<QWidget>> windows_;
    std::set<TForm*> modal_;
    QPointer<QWidget> main_;
};

} // namespace velmora::gui
