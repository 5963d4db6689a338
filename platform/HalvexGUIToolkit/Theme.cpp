#include "HalvexGUIToolkit/Theme.h"

#include "HalvexGUIToolkit/GuiUtil.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

namespace HalvexGUIToolkit {

void ApplyTheme()
{
    // The forms fix their inputs in pixels, so the font is fixed in pixels too.
    constexpr int FontPixels = 12;
    QFont font("Roboto");
    font.setPixelSize(FontPixels);

    QApplication::setStyle("Fusion");
    // Whatever the style sheet leaves open stays light on a dark desktop too. A sheet cannot colour links.
    constexpr QRgb Accent = 0x2563c9;
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Link, Accent);
    QApplication::setPalette(palette);
    QApplication::setFont(font);
    qApp->setStyleSheet(CFile::ReadAll(":/Corvane/Qss/Qss/Tallyboard/Tallyboard.qss"));
}

} // namespace HalvexGUIToolkit
