/*
 * Draws the program's icon in code at five pixel sizes, each painted afresh on a transparent
 * pixmap so that no listed size is scaled from another.
 */
#include "app/widgets/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace hrk::app {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Coordinates below count in a grid of 32 units: at size 48, s is 1.5 and the 24-unit
        // clock is 36 pixels wide.
        const double s = size / 32.0;
        // Seven day columns along the bottom.
        p.setPen(Qt::NoPen);
        for (int d = 0; d < 7; ++d) {
            p.setBrush(d < 5 ? QColor(0x00, 0x80, 0x00) : QColor(0x00, 0x00, 0x80));
            // The seventh column runs from 26.8 to 30.3 units, still inside the 32.
            p.drawRect(QRectF((1 + d * 4.3) * s, 26 * s, 3.5 * s, 5 * s));
        }
        // The clock.
        p.setBrush(QColor(0xC0, 0xFF, 0xC0));
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2 * s));
        p.drawEllipse(QRectF(4 * s, 1 * s, 24 * s, 24 * s));
        p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16 * s, 13 * s), QPointF(16 * s, 5.5 * s));
        p.drawLine(QPointF(16 * s, 13 * s), QPointF(21.5 * s, 16 * s));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace hrk::app
