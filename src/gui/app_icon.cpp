#include "app_icon.h"

#include <QString>

// Q_INIT_RESOURCE may not be used inside a namespace.
static void initResources() { Q_INIT_RESOURCE(velmora); }

namespace velmora::gui {

QIcon applicationIcon() {
    initResources();
    QIcon icon = QIcon::fromTheme("org.velmora.Velmora");
    if (icon.isNull())
        for (int size : {32, 64, 256})
            icon.addFile(QString(":/icons/velmora-%1.png").arg(size));
    return icon;
}

} // namespace velmora::gui
