/*
 * Stores, for each direction, the last failure told as the device and the reason joined by a
 * newline, in an INI file in the writable folder. ShouldTell compares it with the new failure and
 * records the new one, and Opened clears it. Each call opens the file anew through QSettings.
 */
#include "midi/keyboard/CDeviceNotices.h"

#include "store/AppPaths.h"

#include <QDir>
#include <QSettings>

namespace {

QString key(CDeviceNotices::Direction direction)
{
    return direction == CDeviceNotices::Direction::Out ? QStringLiteral("told/output")
                                                       : QStringLiteral("told/input");
}

} // namespace

QString CDeviceNotices::File()
{
    return QDir(AppPaths::WritableFolder()).filePath(QStringLiteral("aurilo-devices.ini"));
}

bool CDeviceNotices::ShouldTell(Direction direction, const QString& device,
                                const QString& reason) const
{
    QSettings state(File(), QSettings::IniFormat);
    // Device "A" with reason "B" is stored as "A\nB", so a new reason for the same device counts
    // as a new failure.
    const QString failure = device + u'\n' + reason;
    if (state.value(key(direction)).toString() == failure)
        return false;
    state.setValue(key(direction), failure);
    return true;
}

void CDeviceNotices::Opened(Direction direction) const
{
    QSettings state(File(), QSettings::IniFormat);
    if (state.contains(key(direction)))
        state.remove(key(direction));
}
