#include "app/home_form.h"

#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "tools/text_editor.h"

namespace velmora {

void THomeForm::Teams1Click() {
    const int selected = TeamList.selected();
    const std::string caption =
        selected < 0 ? std::string() : TeamList.rows()[static_cast<size_t>(selected)].caption;
    const std::string path = joinPath(DatDirectory, caption);
    // A file deleted since the scan has no short form: the editor opens empty.
    const std::string argument = selected < 0 ? std::string() : app().platform().shortPath(path);
    OpenInTextEditor(*this, argument, "Could not find " + path);
}

void THomeForm::BaseballcfgFile1Click() {
    // ZMP's own file is "Baseball.cfg"; a missing one is the editor's to handle.
    OpenInTextEditor(*this, findEntryIgnoringCase(HomeDirectory, "baseball.cfg"),
                     "Could not open Baseball.cfg");
}

void THomeForm::velmorainifile1Click() {
    // The same editor as the other files, whose last choice is the desktop's opener.
    OpenInTextEditor(*this, SettingsPath(), "Could not open velmora.ini");
}

} // namespace velmora
