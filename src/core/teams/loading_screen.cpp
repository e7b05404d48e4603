#include "teams/loading_screen.h"

namespace velmora {

TLoadingScreen::TLoadingScreen(TApplication& app) : TForm(app, "LoadingScreen", "LoadingScreen") {
    setClientSize(298, 107);
}

} // namespace velmora
