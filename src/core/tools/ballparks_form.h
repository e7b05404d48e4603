#pragma once

#include "app/form.h"

namespace velmora {

class TBallparksForm : public TForm {
public:
    explicit TBallparksForm(TApplication& app);
};

} // namespace velmora
