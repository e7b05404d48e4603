#pragma once

#include <QWidget>

namespace velmora {
class TStatisticFilesForm;
}

namespace velmora::gui {

// The statistics files with their state over the chosen one's text, with a find.
class StatisticFilesWindow : public QWidget {
public:
    StatisticFilesWindow(TStatisticFilesForm& form, QWidget* parent);
};

} // namespace velmora::gui
