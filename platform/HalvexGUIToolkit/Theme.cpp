#include "HalvexGUIToolkit/Theme.h"

#include <QApplication>
#include <QFile>
#include <QFont>

namespace HalvexGUIToolkit {

void ApplyTheme()
{
    // The forms fix their inputs in pixels, so the font is fixed in pixels too.
    constexpr int FontPixels = 12;
    QFont font("Roboto");
    font.setPixelSize(FontPixels);

    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
    QFile styleSheet(":/Corvane/Qss/Qss/Tallyboard/Tallyboard.qss");
    if (styleSheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}

} // namespace HalvexGUIToolkit
