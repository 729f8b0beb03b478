// Draws each clef with notes, accidentals and a key signature into PNG files, for judging by eye.
#include "notation/CNotation.h"
#include "notation/CStaffPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

QImage staffImage(int clef, qreal scale)
{
    // Drawing uses these picture units; the device pixel ratio set below lets scale multiply only
    // the pixel count.
    const int y0 = 27, width = 540, height = 110;
    QImage image(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The staff is painted first, in its own painter scope, so the notation draws over it.
        CStaffPainter::PaintStaff(painter, clef, y0, width);
    }
    CNotation notation;
    // The image is passed to the notation so its drawings land on the staff already painted.
    notation.InitNotation(&image, y0, nullptr, nullptr, clef);
    // Letter numbers in signature order: F C G D A E B for sharps and B E A D G C F for flats. The
    // first four of each are used.
    static const int sharps[] = {3, 0, 4, 1, 5, 2, 6};
    static const int flats[] = {6, 2, 5, 1, 4, 0, 3};
    // Odd clef numbers get four sharps and even ones four flats. Drawing starts at x 60 and
    // returns the x after the last sign.
    int x = notation.DrawKeySignature(
        clef % 2 ? 1 : -1, clef % 2 ? QList<int>(sharps, sharps + 4) : QList<int>(flats, flats + 4),
        60);
    x += 20;
    const CStaffGeometry& g = notation.Geometry();
    // Steps -4 to 0 lie above the staff and 12 to 16 below, all on or near ledger lines, while 3,
    // 6 and 9 lie inside it. The accidentals run through every kind.
    const int steps[] = {-4, -3, -2, -1, 0, 3, 6, 9, 12, 13, 14, 15, 16};
    const int accidentals[] = {0, 1, -1, 2, -2, 1, 0, -1, 2, -2, 0, 1, -1};
    for (int i = 0; i < 13; ++i) {
        CNote note = g.NoteAtStep(steps[i]);
        note.setAccidental(accidentals[i]);
        notation.DrawNote(note, x, 2);
        x += 34;
    }
    return image;
}

// Each clef sign and each glyph large, on a short staff, to judge the shapes.
QImage glyphSheet(qreal scale)
{
    const int y0 = 20, width = 230, height = 90;
    QImage image(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    const CStaffGeometry g(y0, Clef::Treble);
    CStaffPainter::PaintStaff(painter, Clef::Treble, y0, width);
    // Bass and alto signs are drawn over the treble staff at x 34 and 70, only to show their
    // shapes.
    CStaffPainter::PaintClef(painter, Clef::Bass, y0, 34);
    CStaffPainter::PaintClef(painter, Clef::Alto, y0, 70);
    int x = 120;
    for (int acc = -2; acc <= 2; ++acc) {
        // Accidentals -2 to 2 at step 6, each 14 units further right.
        CStaffPainter::PaintAccidental(painter, *g.AccidentalAt(acc, 6, x));
        x += 14;
    }
    CStaffPainter::PaintNote(painter, g, 6, x);
    CStaffPainter::PaintNote(painter, g, 7, x + 20);
    // Step 12 sits on a ledger line, so that line is drawn too.
    CStaffPainter::PaintNote(painter, g, 12, x + 40);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Files go to the directory given as the first argument, or to /tmp.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    static const char* names[] = {"treble",  "bass",  "alto",    "tenor",
                                  "soprano", "mezzo", "baritone"};
    // names[clef - 1] labels clef numbers 1 to 7 in that order. Each clef is saved at scale 1 and
    // at scale 4.
    for (int clef = 1; clef <= 7; ++clef) {
        staffImage(clef, 1).save(dir + QStringLiteral("/notation-%1.png").arg(names[clef - 1]));
        staffImage(clef, 4).save(dir + QStringLiteral("/notation-%1-x4.png").arg(names[clef - 1]));
    }
    // An eightfold scale makes glyph outlines easy to judge.
    glyphSheet(8).save(dir + QStringLiteral("/notation-glyphs-x8.png"));
    return 0;
}
