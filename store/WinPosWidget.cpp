/*
 * Connects Qt widgets to the profile-based WinPos functions. PlaceFrame picks the widget whose
 * geometry counts. PlaceOf reads a WinPlace from that frame, and SetPlace gives one back to it.
 * The widget StoreWinPos and ApplyWinPos chain these with the profile versions inside RunStep.
 */
#include "store/WinPosWidget.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

bool fixedSize(const QWidget* widget)
{
    // A null widget counts as not fixed, so a sub-window holding no widget is judged by its own
    // limits alone.
    return widget && widget->minimumSize() == widget->maximumSize();
}

bool sizable(const QWidget* frame)
{
    if (fixedSize(frame))
        return false;
    // A sub-window also counts as fixed-size when the widget it holds is.
    const auto* sub = qobject_cast<const QMdiSubWindow*>(frame);
    return !(sub && fixedSize(sub->widget()));
}

// A child frame counts as shown when it would be once its parent is.
bool shown(const QWidget* frame)
{
    // isVisibleTo(parent) ignores whether the parent itself is shown, so a shown child of a hidden
    // window is stored as visible.
    if (frame->isWindow() || !frame->parentWidget())
        return frame->isVisible();
    return frame->isVisibleTo(frame->parentWidget());
}

Qt::WindowStates qtState(WinPlace::State state)
{
    switch (state) {
    case WinPlace::State::Minimized:
        return Qt::WindowMinimized;
    case WinPlace::State::Maximized:
        return Qt::WindowMaximized;
    case WinPlace::State::Normal:
        break;
    }
    return Qt::WindowNoState;
}

// A top-level frame at pos is moved onto the screen it overlaps most (the primary when it
// overlaps none), as far as it fits, so a screen unplugged since never hides it.
QPoint onExistingScreen(QPoint pos, QSize size)
{
    // A zero size is widened to 1x1 so the rectangle is never empty and can still overlap a
    // screen.
    const QRect wanted(pos, size.expandedTo(QSize(1, 1)));
    QRect area;
    qint64 best = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = screen->availableGeometry() & wanted;
        const qint64 shared = qint64(overlap.width()) * overlap.height();
        // Only a strictly larger overlap replaces the choice, so on a tie the screen listed first
        // wins.
        if (shared > best) {
            best = shared;
            area = screen->availableGeometry();
        }
    }
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isEmpty() || area.contains(wanted))
        return pos;
    // This is the largest left edge that keeps the frame inside. A frame wider than the area falls
    // back to the area's left edge: for an area of 0..1919 and a width of 2000, max(0, -80) gives
    // 0.
    const int right = std::max(area.left(), area.right() + 1 - wanted.width());
    const int bottom = std::max(area.top(), area.bottom() + 1 - wanted.height());
    return {std::clamp(pos.x(), area.left(), right), std::clamp(pos.y(), area.top(), bottom)};
}

CUserProf* profileOr(CUserProf* profile)
{
    // Without a given profile the run's current one is used; when that is null too, the callers do
    // nothing.
    return profile ? profile : RunState().CurrentUserProf().get();
}

} // namespace

WinPlace PlaceOf(const QWidget* frame)
{
    WinPlace place;
    place.pos = frame->pos();
    place.size = frame->size();
    const Qt::WindowStates state = frame->windowState();
    // Full screen is stored as maximized, since WinPlace has no full-screen state.
    if (state & Qt::WindowMinimized)
        place.state = WinPlace::State::Minimized;
    else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        place.state = WinPlace::State::Maximized;
    place.visible = shown(frame);
    place.sizable = sizable(frame);
    return place;
}

void SetPlace(QWidget* frame, const WinPlace& place)
{
    // Only sizable frames take a state, in the same way that ApplyWinPos sets the state only for
    // them.
    if (place.sizable)
        frame->setWindowState(qtState(place.state));
    // An empty size is never applied, so the frame keeps its current size.
    if (place.sizable && place.state == WinPlace::State::Normal && !place.size.isEmpty())
        frame->resize(place.size);
    // A window's position is its frame's, kept on a screen that exists.
    if (!place.sizable || place.state == WinPlace::State::Normal)
        frame->move(frame->isWindow() ? onExistingScreen(place.pos, frame->size()) : place.pos);
    frame->setVisible(place.visible);
}

QWidget* PlaceFrame(QWidget* window)
{
    if (!window)
        return nullptr;
    // A window inside a QMdiSubWindow is placed through the sub-window, whose position is the one
    // within the MDI area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

void StoreWinPos(QWidget* window, const QString& sWindow, CUserProf* profile)
{
    QWidget* frame = PlaceFrame(window);
    CUserProf* target = profileOr(profile);
    if (!frame || !target)
        return;
    RunStep({lcStore(), "WinPos", "StoreWinPos"},
            [&] { StoreWinPos(*target, sWindow, PlaceOf(frame)); });
}

void ApplyWinPos(QWidget* window, const QString& sWindow, CUserProf* profile)
{
    QWidget* frame = PlaceFrame(window);
    const CUserProf* source = profileOr(profile);
    if (!frame || !source)
        return;
    RunStep({lcStore(), "WinPos", "ApplyWinPos"}, [&] {
        // Starts from the frame's current place, so fields the record leaves alone keep their
        // present values. When the record is missing, SetPlace is not called.
        WinPlace place = PlaceOf(frame);
        if (ApplyWinPos(*source, sWindow, place))
            SetPlace(frame, place);
    });
}
