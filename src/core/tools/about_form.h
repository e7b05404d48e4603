#pragma once

#include "app/form.h"

namespace velmora {

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TApplication& app);
};

} // namespace velmora
