#include "tools/directories_form.h"

namespace velmora {

TDirectoriesForm::TDirectoriesForm(TApplication& app) : TForm(app, "DirectoriesForm", "Edit Directories") { setClientSize(259, 155); }

} // namespace velmora
