#include "tools/ballparks_form.h"

namespace velmora {

TBallparksForm::TBallparksForm(TApplication& app) : TForm(app, "BallparksForm", "BallparksForm") { setClientSize(569, 451); }

} // namespace velmora
