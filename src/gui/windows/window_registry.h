#pragma once

namespace velmora::gui {

class QtWindowHost;

// Registers the Qt window of every core form with the host.
void registerWindows(QtWindowHost& host);

} // namespace velmora::gui
