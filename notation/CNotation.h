#pragma once

#include "notation/CNoteMenu.h"
#include "notation/CStaffGeometry.h"
#include "theory/CNote.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>

class INoteReceiver;
class QPaintDevice;
class QPainter;

// Draws notes, accidentals and key signatures over one staff picture, and turns heights on it
// into notes for the note menu. The picture carries the staff background; everything drawn here
// is laid over it transparently. Drawing never fails outward: trouble leaves the picture as it was.
class CNotation {
public:
    CNotation() = default;
    ~CNotation();
    CNotation(const CNotation&) = delete;
    CNotation& operator=(const CNotation&) = delete;

    // picture may be an image, a pixmap or a printer; the note menu's choices come here from now
    // on.
    void InitNotation(QPaintDevice* picture, int offset, CNoteMenu* menuWindow,
                      INoteReceiver* notifyWindow, int clef);

    int AltOffset() const { return m_altOffset; }
    void setAltOffset(int altOffset) { m_altOffset = altOffset; }

    // drawAccidental: 0 no sign, 1 all signs but the natural, 2 the natural too.
    void DrawNote(const CNote& note, int x, int drawAccidental);
    // kind 1 sharps, -1 flats, 0 none; letters in signature order. Returns x after the last sign.
    int DrawKeySignature(int keySignature, const QList<int>& letters, int x);
    // Any scale with KeySignature(), Sharps()/Sharp(i) and Flats()/Flat(i), indices 1-based.
    template <class TScale> int DrawKeySignature(const TScale& scale, int x);
    // One sign entered by the user; puts the note in the signature's octave. Returns the next x.
    int DrawCustomKeySignature(CNote& note, int x);

    // The natural note at height y, volume 60, channel 0.
    CNote Note(int y) const { return m_geometry.Note(y); }

    // Shows the note menu for height y at the given screen position (the pointer by default).
    void DisplayMenu(int y, int defaultItem);
    void DisplayMenu(int y, int defaultItem, const QPoint& globalPos);
    // A menu choice: -2..2 an accidental for the pending note, above 2 a command.
    void NotifyNoteMenu(int value);

    const CStaffGeometry& Geometry() const { return m_geometry; }
    int Clef() const { return m_geometry.clef(); }
    INoteReceiver* NotifyWindow() const { return m_notify; }
    CNoteMenu* MenuWindow() const { return m_menu; }
    const CNote& PendingNote() const { return m_pending; }

    QColor DrawColor() const { return m_ink; }
    void setDrawColor(const QColor& ink) { m_ink = ink; }
    // Draws through a painter already open (a printer page) instead of opening one on the picture.
    void setPainter(QPainter* painter) { m_painter = painter; }
    // Told after each drawing, so a widget showing the picture can refresh.
    void setOnPainted(std::function<void()> onPainted) { m_onPainted = std::move(onPainted); }
    // Takes each drawing instead of painting it, so a view can keep and repaint it at any size.
    using Drawing = std::function<void(QPainter&)>;
    void setRecorder(std::function<void(Drawing)> recorder) { m_recorder = std::move(recorder); }

private:
    void paint(Drawing draw);
    void paintMarks(const QList<AccidentalMark>& marks);

    CStaffGeometry m_geometry;
    int m_altOffset = CStaffGeometry::kDefaultAltOffset;
    QPaintDevice* m_picture = nullptr;
    QPainter* m_painter = nullptr;
    QPointer<CNoteMenu> m_menu;
    INoteReceiver* m_notify = nullptr;
    CNote m_pending;
    QColor m_ink = Qt::black;
    std::function<void()> m_onPainted;
    std::function<void(Drawing)> m_recorder;
};

template <class TScale> int CNotation::DrawKeySignature(const TScale& scale, int x)
{
    QList<int> letters;
    const int kind = scale.KeySignature();
    const int count = kind == 1 ? scale.Sharps() : kind == -1 ? scale.Flats() : 0;
    for (int i = 1; i <= count; ++i)
        letters.append(kind == 1 ? scale.Sharp(i) : scale.Flat(i));
    return DrawKeySignature(kind, letters, x);
}
