/*
 * Converts between a WinPlace in pixels and the CWOpts record that a CUserProf keeps under each
 * window name, in twips. StoreWinPos finds or adds the record and fills it. ApplyWinPos reads the
 * record back, choosing what to take by whether the window is sizable. Both use the state numbers
 * and the twip conversions, so a stored place reads back as it was written.
 */
#include "store/WinPos.h"

#include "base/CError.h"
#include "store/CUserProf.h"

#include <limits>

namespace {

// Normal leaves the switch by its break and gets kNormal below it, which is also what any other
// value would get.
qint16 stateNumber(WinPlace::State state)
{
    switch (state) {
    case WinPlace::State::Minimized:
        return CWOpts::kMinimized;
    case WinPlace::State::Maximized:
        return CWOpts::kMaximized;
    case WinPlace::State::Normal:
        break;
    }
    return CWOpts::kNormal;
}

// Any number a file may hold that is not minimized or maximized reads as normal.
WinPlace::State stateOf(qint16 number)
{
    switch (number) {
    case CWOpts::kMinimized:
        return WinPlace::State::Minimized;
    case CWOpts::kMaximized:
        return WinPlace::State::Maximized;
    default:
        return WinPlace::State::Normal;
    }
}

// A CError thrown by WinOpts is turned into nullptr, so ApplyWinPos can answer false instead of
// passing the error on.
const CWOpts* findRecord(const CUserProf& profile, const QString& sWindow)
{
    try {
        return &profile.WinOpts(sWindow);
    } catch (const CError&) {
        return nullptr;
    }
}

} // namespace

qint16 WinPosTwips::FromPixels(int pixels)
{
    // Widened to 64 bits before multiplying so the product cannot overflow int. For example, 100
    // px gives 1500 twips, and 3000 px gives 45000, which is held at 32767.
    constexpr qint64 low = std::numeric_limits<qint16>::min();
    constexpr qint64 high = std::numeric_limits<qint16>::max();
    return qint16(qBound(low, qint64(pixels) * PerPixel, high));
}

void StoreWinPos(CUserProf& profile, const QString& sWindow, const WinPlace& place)
{
    // The record is added first so that the lookup below always has one to point to.
    if (!profile.FindWinOpts(sWindow))
        profile.AddWinOpts(CWOpts(sWindow));
    CWOpts& record = *profile.FindWinOpts(sWindow);
    record.setVisible(place.visible);
    // Minimized is never written, so the record keeps whichever state it held before.
    if (place.state != WinPlace::State::Minimized)
        record.setWState(stateNumber(place.state));
    // Outside the normal state, the stored position and size stay as they were.
    if (place.state != WinPlace::State::Normal)
        return;
    record.setLeftPos(WinPosTwips::FromPixels(place.pos.x()));
    record.setTopPos(WinPosTwips::FromPixels(place.pos.y()));
    if (place.sizable) {
        record.setSizeX(WinPosTwips::FromPixels(place.size.width()));
        record.setSizeY(WinPosTwips::FromPixels(place.size.height()));
    }
}

bool ApplyWinPos(const CUserProf& profile, const QString& sWindow, WinPlace& place)
{
    const CWOpts* record = findRecord(profile, sWindow);
    if (!record)
        return false;
    const QPoint pos(WinPosTwips::ToPixels(record->LeftPos()),
                     WinPosTwips::ToPixels(record->TopPos()));
    // A fixed-size window keeps its current state and size. ToPixels rounds toward minus infinity,
    // so -1 twip reads as -1 pixel and not 0.
    if (!place.sizable) {
        place.pos = pos;
    } else {
        place.state = stateOf(record->WState());
        if (place.state == WinPlace::State::Normal) {
            place.pos = pos;
            place.size = QSize(WinPosTwips::ToPixels(record->SizeX()),
                               WinPosTwips::ToPixels(record->SizeY()));
        }
    }
    place.visible = record->Visible();
    return true;
}
