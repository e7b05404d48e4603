#include "binders/control_binders.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>

#include "controls/form.h"
#include "binders/binding.h"
#include "binders/up_down_widget.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/menu_item.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/spin_edit.h"
#include "controls/text_view.h"
#include "controls/up_down.h"
#include "text.h"

namespace velmora::gui {

namespace {

// A binding whose sync is a function of the widget and the control.
template <class W, class C> class SimpleBinding : public Binding {
public:
    using Sync = void (*)(W*, C&);
    SimpleBinding(W* widget, C& control, Sync sync)
        : Binding(widget, control), widget_(widget), control_(control), sync_(sync) {
        // The first fill happens here and not in the base constructor, because sync() reaches this
        // class only once the base is built and sync_ is set.
        refresh();
    }
    W* widget() const { return widget_; }
    C& control() const { return control_; }

protected:
    void sync() override { sync_(widget_, control_); }

private:
    W* widget_;
    C& control_;
    Sync sync_;
};

// The type of sync is not deduced, so a lambda without captures converts to the function pointer
// by itself; whatever it needs must come through its two arguments. The widget owns the result, so
// callers with no signals to connect drop it.
template <class W, class C>
SimpleBinding<W, C>* makeBinding(W* widget, C& control, typename SimpleBinding<W, C>::Sync sync) {
    return new SimpleBinding<W, C>(widget, control, sync);
}

QStringList itemsOf(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        list << toQt(item);
    return list;
}

// What a screen reader is told of a label that takes a click: a link, named by
// its words unless the window gave it others, that its press action clicks.
template <class C> class LinkAccessible : public QAccessibleWidget {
public:
    LinkAccessible(QLabel* label, C& control)
        : QAccessibleWidget(label, QAccessible::Link), control_(control) {}
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty()) return own;
        return static_cast<QLabel*>(widget())->text();
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (widget()->isEnabled()) control_.userClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    C& control_;
};

// Lets a label or an image take a click like a link, and Space or Enter when
// it has the keyboard focus, which Tab gives it.
template <class C> class ClickFilter : public QObject {
public:
    ClickFilter(QLabel* label, C& control) : QObject(label), control_(control) {
        label->installEventFilter(this);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setStyleSheet("QLabel:focus { border: 1px dotted palette(highlight); }");
        QAccessible::registerAccessibleInterface(new LinkAccessible<C>(label, control));
    }
    // The click is the control's alone: it does not go on to the window under it.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (!clicked && key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        control_.userClick();
        return true;
    }

private:
    C& control_;
};

} // namespace

void bind(QCheckBox* widget, CheckBox& control) {
    auto* b = makeBinding<QCheckBox, CheckBox>(widget, control, [](QCheckBox* w, CheckBox& c) {
        syncCommon(w, c);
        // Skipped only when both texts are empty; a caption that code clears later still empties
        // the box.
        if (!c.caption().empty() || !w->text().isEmpty()) w->setText(toQt(c.caption()));
        w->setChecked(c.checked());
    });
    // Qt has already toggled the box when clicked arrives. If the control stays unchecked after
    // userClick, the refresh takes the tick away again. Being emitted for user clicks and not for
    // setChecked, the signal is no echo of a sync.
    QObject::connect(widget, &QCheckBox::clicked, b, [b] {
        b->control().userClick();
        b->refresh();
    });
}

namespace {

// The items of a core list as a Qt model, read where they are: a list of
// many thousands costs no copy, and a new list is one reset of the model.
class ItemsModel : public QAbstractListModel {
public:
    ItemsModel(const std::vector<std::string>& items, QObject* parent)
        : QAbstractListModel(parent), items_(items), rows_(items.size()) {}

    // The row count changes only between begin and end, as Qt requires, so views keep using the
    // old count until they are told to start over.
    void reset() {
        beginResetModel();
        rows_ = items_.size();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        // A flat list has rows under the invalid root index only; an item has no children.
        return parent.isValid() ? 0 : static_cast<int>(rows_);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The control may replace its list before reset() runs. If 500 items become 20, rows_ is
        // still 500 and every row reads as blank, so no index past the new end is used.
        if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_ || rows_ > items_.size()) return {};
        // An editable combo box asks for the edit role, a plain one for the display role; both get
        // the same text.
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return toQt(items_[static_cast<size_t>(index.row())]);
    }

private:
    const std::vector<std::string>& items_;
    size_t rows_;
};

// Lists are told apart by their revision: a change of the chosen item or of the
// enabled state costs nothing however long the list.
class ComboBinding : public Binding {
public:
    ComboBinding(QComboBox* widget, ComboBox& control, ItemsModel* model)
        : Binding(widget, control), widget_(widget), control_(control), model_(model) {
        refresh();
    }
    ComboBox& control() const { return control_; }

protected:
    void sync() override {
        syncCommon(widget_, control_);
        // The refresh blocks the widget's signals but not the model's, so this reset still reaches
        // the combo box.
        if (shownRevision_ != control_.itemsRevision()) {
            shownRevision_ = control_.itemsRevision();
            model_->reset();
        }
        // Set after the reset, which disturbs the current row, and because the index counts rows
        // of the new list. An index of -1 shows no choice.
        widget_->setCurrentIndex(control_.itemIndex());
    }

private:
    QComboBox* widget_;
    ComboBox& control_;
    ItemsModel* model_;
    // The largest value stands for nothing shown yet: a control at revision 0, say, gets its model
    // reset at the first refresh.
    unsigned long shownRevision_ = ~0ul;
};

} // namespace

void bind(QComboBox* widget, ComboBox& control) {
    // The model keeps a reference to the control's own vector, so that vector must stay the same
    // object while the widget lives.
    auto* model = new ItemsModel(control.items(), widget);
    // setModel may select the first row by itself; the binding made next replaces that with the
    // control's index.
    widget->setModel(model);
    auto* b = new ComboBinding(widget, control, model);
    // activated comes from user choices only, also when the same row is picked again, whereas
    // currentIndexChanged would report changes made by code too.
    QObject::connect(widget, &QComboBox::activated, b, [b](int index) {
        b->control().userSelect(index);
        b->refresh();
    });
}

void bind(QSpinBox* widget, SpinEdit& control) {
    // The range must come before the first fill: a new QSpinBox spans 0 to 99 and would cut a
    // value of 150 to 99. It is read once, so later changes of the limits do not arrive.
    widget->setRange(control.minValue(), control.maxValue());
    widget->setKeyboardTracking(true);
    auto* b = makeBinding<QSpinBox, SpinEdit>(widget, control, [](QSpinBox* w, SpinEdit& c) {
        syncCommon(w, c);
        // What the person is typing stays as typed while it stands for the value.
        if (c.valueOfText(fromQt(w->cleanText())) != c.value()) w->setValue(c.value());
    });
    // The inner line edit reports text that is not a number yet, such as an emptied field, for
    // which valueChanged stays silent.
    QLineEdit* edit = widget->findChild<QLineEdit*>();
    if (edit) {
        QObject::connect(edit, &QLineEdit::textEdited, b,
                         [b, widget] { b->control().userType(fromQt(widget->cleanText())); });
    }
    QObject::connect(widget, &QSpinBox::valueChanged, b, [b](int value) {
        // Arrows and the wheel come this way and are passed on as typed text. Typed digits have
        // already arrived through textEdited, so a value the control holds is not sent twice.
        if (value != b->control().value()) b->control().userType(std::to_string(value));
    });
    // When editing ends the field shows the control's value, whatever unfinished text was left in
    // it; the blocker keeps this from counting as new input.
    QObject::connect(widget, &QSpinBox::editingFinished, b, [b, widget] {
        const QSignalBlocker blocker(widget);
        widget->setValue(b->control().value());
    });
}

void bind(QLineEdit* widget, EditBox& control) {
    auto* b = makeBinding<QLineEdit, EditBox>(widget, control, [](QLineEdit* w, EditBox& c) {
        syncCommon(w, c);
        const QString text = toQt(c.text());
        // The limit binds typing only: a longer text set by code shows whole, and
        // typing cannot lengthen it.
        const int limit = c.maxLength() > 0 ? static_cast<int>(c.maxLength()) : 32767;
        // With a limit of 10 and a text of 14 characters the widget's limit becomes 14. It is set
        // before the text, which QLineEdit would otherwise cut. A limit of 0 falls back to 32767,
        // the default of QLineEdit.
        w->setMaxLength(std::max(limit, static_cast<int>(text.size())));
        // Setting an equal text would still move the cursor to the end, and this runs after each
        // keystroke.
        if (w->text() != text) w->setText(text);
    });
    QObject::connect(widget, &QLineEdit::textEdited, b, [b](const QString& text) {
        b->control().userType(fromQt(text));
        b->refresh();
    });
}

// Display only: no signal is connected, so a selection made in the widget never reaches the
// control, and each refill drops it.
void bind(QListWidget* widget, ListBox& control) {
    makeBinding<QListWidget, ListBox>(widget, control, [](QListWidget* w, ListBox& c) {
        syncCommon(w, c);
        // A lineup is a few dozen lines; it changes as one step of the roster reader.
        w->clear();
        w->addItems(itemsOf(c.items()));
    });
}

// The control's position is not shown here, so a step is passed on by direction and needs no
// refresh.
void bind(UpDownWidget* widget, UpDown& control) {
    auto* b = makeBinding<UpDownWidget, UpDown>(widget, control,
                                                [](UpDownWidget* w, UpDown& c) { syncCommon(w, c); });
    QObject::connect(widget, &UpDownWidget::stepped, b,
                     [b](bool up) { b->control().userClick(up ? UpDownButton::Up : UpDownButton::Down); });
}

void bind(QAbstractButton* widget, Button& control) {
    auto* b = makeBinding<QAbstractButton, Button>(widget, control, [](QAbstractButton* w, Button& c) {
        syncCommon(w, c);
        w->setText(toQt(c.caption()));
    });
    QObject::connect(widget, &QAbstractButton::clicked, b, [b] { b->control().userClick(); });
}

void bind(QLabel* widget, Label& control) {
    // By default QLabel guesses whether a text is HTML; a caption with angle brackets is to appear
    // as written.
    widget->setTextFormat(Qt::PlainText);
    makeBinding<QLabel, Label>(widget, control, [](QLabel* w, Label& c) {
        syncCommon(w, c);
        const QString text = toQt(c.caption());
        if (w->text() != text) w->setText(text);
    });
    // Tested once, so OnClick must be assigned before bind; a handler added later gets neither
    // clicks nor keyboard focus.
    if (control.OnClick) new ClickFilter<Label>(widget, control);
}

void bind(QLineEdit* widget, Label& control) {
    widget->setReadOnly(true);
    makeBinding<QLineEdit, Label>(widget, control, [](QLineEdit* w, Label& c) {
        syncCommon(w, c);
        const QString text = toQt(c.caption());
        if (w->text() == text) return;
        w->setText(text);
        w->setCursorPosition(0);
    });
}

namespace {

// A long text is put in the view only when it changed, which its own copy tells
// without reading the view's document back.
class TextViewBinding : public Binding {
public:
    TextViewBinding(QPlainTextEdit* widget, TextView& control)
        : Binding(widget, control), widget_(widget), control_(control) {
        refresh();
    }

protected:
    void sync() override {
        syncCommon(widget_, control_);
        if (shown_ != control_.text()) {
            shown_ = control_.text();
            widget_->setPlainText(QString::fromUtf8(shown_.data(), static_cast<qsizetype>(shown_.size())));
        }
        // The selection's byte offsets as the document's positions: one a UTF-16 unit.
        const auto position = [this](size_t bytes) {
            return static_cast<int>(QString::fromUtf8(shown_.data(), static_cast<qsizetype>(bytes)).size());
        };
        const int start = position(control_.selectionStart());
        const int end = position(control_.selectionStart() + control_.selectionLength());
        QTextCursor cursor = widget_->textCursor();
        if (cursor.anchor() == start && cursor.position() == end) return;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        widget_->setTextCursor(cursor);
        widget_->ensureCursorVisible();
    }

private:
    QPlainTextEdit* widget_;
    TextView& control_;
    std::string shown_;
};

} // namespace

void bind(QPlainTextEdit* widget, TextView& control) {
    widget->setReadOnly(true);
    widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    widget->setLineWrapMode(QPlainTextEdit::NoWrap);
    new TextViewBinding(widget, control);
}

void bind(QAction* action, MenuItem& control) {
    action->setShortcut(QKeySequence::fromString(toQt(control.shortcut())));
    action->setCheckable(control.checkable());
    action->setSeparator(control.isSeparator());
    auto* b = makeBinding<QAction, MenuItem>(action, control, [](QAction* a, MenuItem& c) {
        // A separator with a text is drawn as a heading with that text.
        if (!c.isSeparator()) a->setText(toQt(c.caption()));
        a->setEnabled(c.enabled());
        a->setVisible(c.visible());
        // The hint shows as the item's tooltip and, while it is pointed at, in the status bar.
        const QString hint = toQt(c.hint());
        if (a->toolTip() != hint) a->setToolTip(hint);
        a->setStatusTip(hint);
        if (a->isCheckable()) a->setChecked(c.checked());
    });
    QObject::connect(action, &QAction::triggered, b, [b] {
        b->control().userClick();
        b->refresh();
    });
}

void bind(QWidget* widget, Panel& control) {
    makeBinding<QWidget, Panel>(widget, control, [](QWidget* w, Panel& c) { syncCommon(w, c); });
}

// Chosen by the static type of the pointer: the same label passed as a QWidget gets the overload
// above and shows no caption.
void bind(QLabel* widget, Panel& control) {
    widget->setTextFormat(Qt::PlainText);
    makeBinding<QLabel, Panel>(widget, control, [](QLabel* w, Panel& c) {
        syncCommon(w, c);
        const QString text = toQt(c.caption());
        if (w->text() != text) w->setText(text);
    });
}

void bind(QLabel* widget, Image& control) {
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBinding<QLabel, Image>(widget, control, [](QLabel* w, Image& c) {
        syncCommon(w, c);
        // An empty path leaves the last picture in place; only the enabled state, visibility and
        // hint are updated.
        if (c.picturePath().empty()) return;
        // Read again at each change: the file may be a new one under the same name.
        const QPixmap pixmap(QFile::decodeName(c.picturePath().c_str()));
        // A file that cannot be loaded gives a null pixmap of 0 x 0, which clears the label and
        // shrinks it to nothing.
        w->setPixmap(pixmap);
        w->resize(pixmap.size());
    });
    if (control.OnClick) new ClickFilter<Image>(widget, control);
}

void bind(QProgressBar* widget, ProgressBar& control) {
    // Set before the first fill, because QProgressBar ignores a value outside its range. The
    // limits are read only here.
    widget->setRange(control.minValue(), control.maxValue());
    makeBinding<QProgressBar, ProgressBar>(widget, control, [](QProgressBar* w, ProgressBar& c) {
        syncCommon(w, c);
        w->setValue(c.position());
    });
}

// Pages must stand in the stack in the control's order and be added before this call, since an
// index without a page changes nothing.
void bind(QStackedWidget* widget, PageControl& control) {
    makeBinding<QStackedWidget, PageControl>(widget, control, [](QStackedWidget* w, PageControl& c) {
        syncCommon(w, c);
        w->setCurrentIndex(c.activePage());
    });
}

namespace {

// Not a Binding, so deferBindings does not find it and a window title follows its form at once,
// even while the window's controls are held back.
class CaptionBinding : public QObject {
public:
    CaptionBinding(QWidget* window, TForm& form) : QObject(window), window_(window), form_(form) {
        id_ = form.viewObservers().subscribe([this] { sync(); });
        sync();
    }
    // Runs when the window is destroyed, so the form must still exist then.
    ~CaptionBinding() override { form_.viewObservers().unsubscribe(id_); }
    void sync() { window_->setWindowTitle(toQt(form_.caption())); }

private:
    QWidget* window_;
    TForm& form_;
    int id_;
};

} // namespace

void bindCaption(QWidget* window, TForm& form) { new CaptionBinding(window, form); }

} // namespace velmora::gui
