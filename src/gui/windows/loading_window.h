#pragma once

#include <QWidget>

namespace velmora {
class TLoadingScreen;
}

namespace velmora::gui {

// The borderless progress window of a team folder scan.
class LoadingWindow : public QWidget {
public:
    LoadingWindow(TLoadingScreen& form, QWidget* parent);
};

} // namespace velmora::gui
