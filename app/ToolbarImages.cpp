/*
 * Paints the toolbar's pictures in code. ToolbarImage picks a drawing routine by image number,
 * runs it antialiased on a transparent 24-pixel square, and wraps the result in an icon.
 * ProgramPicture instead scales the program's own icon to the asked side.
 */
#include "app/ToolbarImages.h"

#include "app/ProgramIcon.h"

#include <QPainter>

namespace {

// Every toolbar picture is drawn on a square of this side, and every drawing routine's coordinates
// fit inside it.
constexpr int kSide = 24;

QPixmap blank(int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap's pixels are undefined. Filling with transparent lets the toolbar's background
    // show around the drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// An index card with a tree of entries.
void drawIndex(QPainter& p)
{
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(3, 2, 17, 20);
    p.setPen(QPen(QColor(30, 60, 150), 2));
    p.drawLine(6, 6, 16, 6);
    p.drawLine(9, 11, 17, 11);
    p.drawLine(9, 16, 17, 16);
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(6, 8, 6, 16);
    p.drawLine(6, 11, 8, 11);
    p.drawLine(6, 16, 8, 16);
}

// Three octave-less piano keys with two black keys between them.
void drawKeyboard(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Four white keys 5 pixels wide lie side by side from x 2 to 22, meeting at 7, 12 and 17.
    for (int i = 0; i < 4; ++i)
        p.drawRect(2 + i * 5, 4, 5, 16);
    // The black keys are drawn after the white ones so they sit on top. Spanning 5–8, 10–13 and
    // 15–18, each straddles one seam.
    p.setBrush(Qt::black);
    for (int x : {5, 10, 15})
        p.drawRect(x, 4, 3, 9);
}

// A small bar chart of results.
void drawScore(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(200, 60, 50), QColor(230, 170, 40), QColor(60, 150, 70)};
    const int heights[] = {7, 12, 17};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        // Each bar stands on the baseline at y 20 and starts at 20 minus its height. Heights 7, 12
        // and 17 therefore top out at 13, 8 and 3.
        p.drawRect(4 + i * 6, 20 - heights[i], 4, heights[i]);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(2, 20, 22, 20);
    p.drawLine(2, 3, 2, 20);
}

// A rising line of marks over a baseline.
void drawProgress(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(2, 21, 22, 21);
    p.drawLine(2, 3, 2, 21);
    const QPointF marks[] = {{5, 17}, {9, 13}, {13, 15}, {17, 8}, {21, 5}};
    p.setPen(QPen(QColor(200, 80, 30), 2));
    p.drawPolyline(marks, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 180));
    for (const QPointF& mark : marks)
        p.drawEllipse(mark, 1.8, 1.8);
}

void drawHelp(QPainter& p)
{
    p.setPen(QPen(QColor(20, 70, 160), 1));
    p.setBrush(QColor(70, 130, 220));
    p.drawEllipse(2, 2, 20, 20);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::white);
    // The question mark is centred in the same 20-pixel square that bounds the circle.
    p.drawText(QRect(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QIcon ToolbarImage(int image)
{
    // Stays null until a case picks a routine. Numbers such as 4 to 7 return a null icon before
    // any pixmap is made.
    void (*draw)(QPainter&) = nullptr;
    switch (image) {
    case 1:
        draw = drawIndex;
        break;
    case 2:
        draw = drawKeyboard;
        break;
    case 3:
        draw = drawScore;
        break;
    case 8:
        draw = drawHelp;
        break;
    case 9:
        draw = drawProgress;
        break;
    default:
        return QIcon();
    }
    QPixmap pixmap = blank(kSide);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting is finished before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

QPixmap ProgramPicture(int side)
{
    // The splash, the wizard and the About box show the very icon the windows and desktop show.
    return ProgramIcon().pixmap(QSize(side, side));
}
