#pragma once

#include <QIcon>

namespace velmora::gui {

// The program's icon: the desktop theme's if it has one, else the one built in.
QIcon applicationIcon();

} // namespace velmora::gui
