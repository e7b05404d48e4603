#pragma once

#include <QWidget>

namespace velmora {
class TTeamCardForm;
}

namespace velmora::gui {

// A team's card beside the main window: its title fields, where reading
// stopped, the lineup, pitchers and bench tables and the file's problems.
class TeamCardWindow : public QWidget {
public:
    TeamCardWindow(TTeamCardForm& form, QWidget* parent);
};

} // namespace velmora::gui
