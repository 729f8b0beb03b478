#pragma once

#include <QString>

// Which device failures the user has been told about, kept in a small file across starts, so
// the same failure is reported once and not at every start while nothing changed.
class CDeviceNotices {
public:
    enum class Direction { Out, In };

    // The state file in the writable folder.
    static QString File();

    // True when this failure (device and reason) is not the one last told for the direction;
    // it becomes the told one.
    bool ShouldTell(Direction direction, const QString& device, const QString& reason) const;
    // The device opened: its next failure is told again.
    void Opened(Direction direction) const;
};
