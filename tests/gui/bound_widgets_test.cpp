/*
 * Runs the program on its demo data, goes through its windows as a user would, and after each step
 * compares every bound widget with the control behind it. The pairs come from the gui::Binding
 * objects found under each window; differences() chooses what to compare by the kind of widget and
 * returns one readable line for each mismatch. The test repeats that comparison between clicks,
 * also while a dialog is open, so a failure names the step after which the two sides parted.
 */
#include "binders/binding.h"
#include "binders/up_down_widget.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/menu_item.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

QStringList itemsOf(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << qt(item);
    return list;
}

// What a widget shows that differs from its control, one line per difference.
// A widget counts as shown unless it was hidden itself: one on a page not in
// front shows once its page does.
QStringList differences(const QObject* target, const Component& control) {
    QStringList found;
    // Both sides are taken as QVariant, so one helper serves flags, numbers and texts; the strings
    // are made only for the message.
    auto differ = [&](const char* what, const QVariant& shown, const QVariant& held) {
        if (shown != held)
            found << QString("%1: shows %2, holds %3").arg(what, shown.toString(), held.toString());
    };
    if (const auto* action = qobject_cast<const QAction*>(target)) {
        // A cast to a reference throws when the control is of another type, so a widget bound to
        // the wrong kind of control fails the test instead of being skipped.
        const auto& item = dynamic_cast<const MenuItem&>(control);
        differ("separator", action->isSeparator(), item.isSeparator());
        if (!item.isSeparator()) differ("text", action->text(), qt(item.caption()));
        differ("enabled", action->isEnabled(), item.enabled());
        differ("visible", action->isVisible(), item.visible());
        // An action that cannot be checked shows no mark, so there is nothing to compare.
        if (action->isCheckable()) differ("checked", action->isChecked(), item.checked());
        return found;
    }
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (!widget) return {"not a widget"};
    differ("enabled", widget->isEnabled(), control.enabled());
    // isHidden() is also true for a widget that has never been shown. The attribute is set once
    // show or hide was asked for explicitly, so only both together mean that it was hidden itself.
    const bool hiddenItself = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    differ("visible", !hiddenItself, control.visible());
    differ("hint", widget->toolTip(), qt(control.hint()));

    // QCheckBox is a QAbstractButton too, so this branch has to come before the one for buttons,
    // which expects a Button control.
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        const auto& c = dynamic_cast<const CheckBox&>(control);
        differ("checked", box->isChecked(), c.checked());
        // A control without a caption makes no claim on the text, so whatever the widget itself
        // says is accepted.
        if (!c.caption().empty()) differ("caption", box->text(), qt(c.caption()));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        const auto& c = dynamic_cast<const ComboBox&>(control);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        differ("items", shown.join('|'), itemsOf(c.items()).join('|'));
        differ("chosen item", combo->currentIndex(), c.itemIndex());
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
        const auto& c = dynamic_cast<const SpinEdit&>(control);
        differ("value", spin->value(), c.value());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // A line edit may be bound to a control that is not an EditBox; it then has to show that
        // control's caption.
        const auto* box = dynamic_cast<const EditBox*>(&control);
        differ("text", edit->text(), qt(box ? box->text() : control.caption()));
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        differ("items", shown.join('|'), itemsOf(dynamic_cast<const ListBox&>(control).items()).join('|'));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        differ("caption", button->text(), qt(dynamic_cast<const Button&>(control).caption()));
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label can also stand for a control that has no text to show, such as an image, and its
        // caption is then not compared.
        if (dynamic_cast<const Label*>(&control) || dynamic_cast<const Panel*>(&control))
            differ("caption", label->text(), qt(control.caption()));
    } else if (const auto* progress = qobject_cast<const QProgressBar*>(widget)) {
        differ("position", progress->value(), dynamic_cast<const ProgressBar&>(control).position());
    } else if (const auto* pages = qobject_cast<const QStackedWidget*>(widget)) {
        differ("page", pages->currentIndex(), dynamic_cast<const PageControl&>(control).activePage());
    }
    return found;
}

class BoundWidgets : public testing::GuiFixture<> {
protected:
    BoundWidgets() {
        // With the team option chosen and both teams named, the comparisons meet filled controls
        // and not only empty ones.
        start("[Location]\r\nHome Directory=" + home.path() +
              "\r\nDAT Directory=" VELMORA_SOURCE_DIR
              "/data/demo\r\n[Options]\r\nOption Type=Team\r\n[Team Options]\r\nUse Visiting Team=1\r\n"
              "Visiting Team=87saltma\r\nUse Home Team=1\r\nHome Team=87ashgro\r\n");
        program->HomeForm->Show();
    }

    // Every bound widget of every window against its control, after the message
    // loop has drawn what it holds back.
    void expectEveryWidgetShowsItsControl(const std::string& step) {
        QCoreApplication::processEvents();
        int compared = 0;
        for (TForm* form : std::initializer_list<TForm*>{
                 program->HomeForm.get(), program->OptionsForm.get(), program->DirectoriesForm.get(),
                 program->AboutForm.get(), program->BallparksForm.get(), program->HelpForm.get()}) {
            QWidget* window = windows.windowOf(*form);
            // Ends this check at once, because the window is searched right after.
            ASSERT_NE(window, nullptr) << form->name();
            // The search goes through the whole tree below the window, so widgets on pages not in
            // front are compared as well.
            for (const gui::Binding* binding : window->findChildren<gui::Binding*>()) {
                ++compared;
                const QStringList found = differences(binding->target(), binding->control());
                EXPECT_TRUE(found.isEmpty())
                    << step << ": " << binding->control().name() << ": " << found.join("; ").toStdString();
            }
        }
        // If no bindings were found, the loops would pass without comparing anything; the floor,
        // counted over all six windows, rules that out.
        EXPECT_GT(compared, 100) << step;
    }

    // Looks a widget up by its object name. The default type suits click(); a caller after
    // something else names the type, as the test does for the panel.
    template <class W = QAbstractButton> W* widget(TForm& form, const char* name) {
        W* found = windows.windowOf(form)->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(TForm& form, const char* name) { QTest::mouseClick(widget(form, name), Qt::LeftButton); }
};

// A round of clicks through the Options dialog: every page there and back, the
// version slots opened, set, opened and cancelled, then Done; and the other
// windows opened and closed.
TEST_F(BoundWidgets, EveryWidgetShowsItsControlAfterEachStepOfASession) {
    expectEveryWidgetShowsItsControl("the main window shown");
    TOptionsForm& options = *program->OptionsForm;
    // The function runs while the dialog is open and has to end by closing it, here with the Done
    // button.
    whileModal(program->HomeForm->SetOptions1, [&] {
        expectEveryWidgetShowsItsControl("Options shown");
        // Asks whether the panel would show if the window did, so the answer depends only on the
        // panel and what lies between the two.
        EXPECT_FALSE(widget<QWidget>(options, "EditVersionsPanel")->isVisibleTo(windows.windowOf(options)));
        // Four steps forward and four back end on the page the dialog opened with, where the
        // version buttons used next are.
        for (const char* step : {"NextButton", "NextButton", "NextButton", "NextButton", "PreviousButton",
                                 "PreviousButton", "PreviousButton", "PreviousButton"}) {
            click(options, step);
            expectEveryWidgetShowsItsControl(step);
        }
        // Opens the version slots and sets them, then opens them again and cancels. The check
        // after the loop expects the panel to be hidden as at the start.
        for (const char* step :
             {"AddVersionButton", "SetVersionsButton", "AddVersionButton", "CancelSetVersionsButton"}) {
            click(options, step);
            expectEveryWidgetShowsItsControl(step);
        }
        EXPECT_FALSE(widget<QWidget>(options, "EditVersionsPanel")->isVisibleTo(windows.windowOf(options)));
        click(options, "DoneButton");
    });
    expectEveryWidgetShowsItsControl("Done");

    whileModal(program->HomeForm->LaunchDirectories1, [&] {
        expectEveryWidgetShowsItsControl("Edit Directories shown");
        program->DirectoriesForm->Close();
    });
    whileModal(program->HomeForm->About1, [&] {
        expectEveryWidgetShowsItsControl("About shown");
        program->AboutForm->Close();
    });
    // Help is not run as a modal dialog, so the comparison follows the click directly and nothing
    // has to close it first.
    program->HomeForm->Contents1.userClick();
    expectEveryWidgetShowsItsControl("help shown");
    // The click is made on the control and not on the table, so here the widgets have to follow a
    // change that started in the core.
    program->HomeForm->TeamList.userClick(2);
    expectEveryWidgetShowsItsControl("a team clicked");
}

} // namespace
} // namespace velmora
