#pragma once

#include "app/form.h"

namespace velmora {

class TDirectoriesForm : public TForm {
public:
    explicit TDirectoriesForm(TApplication& app);
};

} // namespace velmora
