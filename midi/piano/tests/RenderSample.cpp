// Draws the keyboard with a few keys marked, for a look by eye: piano_sample [file.png] [width].
#include "midi/piano/CKbdView.h"

#include <QApplication>
#include <QImage>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("piano.png");
    const int width = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 600;
    CKbdView view;
    view.resize(width, view.sizeHint().height());
    view.Keyboard().Layout(width);
    view.ShowNote(61, true);
    view.HoldKey(64);
    view.ShowNote(67, true);
    view.ShowNote(84, true);
    return view.Picture().save(file) ? 0 : 1;
}
