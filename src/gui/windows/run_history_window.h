#pragma once

#include <QWidget>

namespace velmora {
class TRunHistoryForm;
}

namespace velmora::gui {

// The runs of the run log, newest first, with Run Again and Copy.
class RunHistoryWindow : public QWidget {
public:
    RunHistoryWindow(TRunHistoryForm& form, QWidget* parent);
};

} // namespace velmora::gui
