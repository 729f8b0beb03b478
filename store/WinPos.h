#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class CUserProf;

// Window places are stored in twips; the screen is taken at 15 twips a logical pixel.
namespace WinPosTwips {
constexpr int PerPixel = 15;
// Rounded down, also left of or above the origin, so pixels -> twips -> pixels is exact.
constexpr int ToPixels(int twips)
{
    return twips >= 0 ? twips / PerPixel : -((-twips + PerPixel - 1) / PerPixel);
}
// The records hold 16 bits: places beyond about 2184 pixels are kept at the edge of that range.
qint16 FromPixels(int pixels);
} // namespace WinPosTwips

// A window's place as the windowing side sees it, in logical pixels.
struct WinPlace {
    enum class State { Normal, Minimized, Maximized };

    // Position and size in the normal state (the frame's position, the client's size).
    QPoint pos;
    QSize size;
    State state = State::Normal;
    bool visible = false;
    // The user can size it (no border, a sizable border or a sizable tool window).
    bool sizable = true;

    bool operator==(const WinPlace&) const = default;
};

// Records place in profile under sWindow, creating the record when there is none. Position
// and size are taken only in the normal state, the size only when sizable; a minimized
// window keeps the state it had before.
void StoreWinPos(CUserProf& profile, const QString& sWindow, const WinPlace& place);

// Brings place to the one stored under sWindow: a fixed-size window takes the position, a
// sizable one its state and, when that is normal, position and size; both take the
// visibility. False, place untouched, when there is no such record.
bool ApplyWinPos(const CUserProf& profile, const QString& sWindow, WinPlace& place);
