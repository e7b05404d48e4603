#include "app/application.h"

#include "platform/platform.h"

namespace velmora {

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::showException(const std::exception& error) {
    platform_.showError(Title, errorBoxText(error.what()));
}

void TApplication::guarded(const Event& action) {
    try {
        action();
    } catch (const std::exception& error) {
        showException(error);
    }
}

void TApplication::showMessage(const std::string& text) { platform_.showMessage(Title, text); }

} // namespace velmora
