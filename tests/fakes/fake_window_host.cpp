/*
 * Logs window calls under the form's name; for showing, modal running and repainting it also runs
 * the callback a test stored under that name.
 */
#include "fakes/fake_window_host.h"

#include "controls/form.h"

namespace velmora::testing {

void FakeWindowHost::formCreated(TForm& form) { created.push_back(form.name()); }

void FakeWindowHost::formDestroyed(TForm& form) { destroyed.push_back(form.name()); }

void FakeWindowHost::showForm(TForm& form) {
    shown.push_back(form.name());
    auto check = onShow.find(form.name());
    // An entry may hold an empty function, and calling one would throw.
    if (check != onShow.end() && check->second) check->second(form);
}

void FakeWindowHost::runModal(TForm& form) {
    modal.push_back(form.name());
    auto user = whileModal.find(form.name());
    if (user != whileModal.end() && user->second) user->second(form);
    // The callback may have closed the form already, so only one still visible is closed.
    if (form.visible()) form.Close();
}

void FakeWindowHost::hideForm(TForm& form) { hidden.push_back(form.name()); }

void FakeWindowHost::repaintForm(TForm& form) {
    ++repaints;
    auto check = onRepaint.find(form.name());
    if (check != onRepaint.end() && check->second) check->second(form);
}

} // namespace velmora::testing
