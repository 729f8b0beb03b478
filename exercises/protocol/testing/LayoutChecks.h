/*
 * Lists the layout faults of a window's visible, named buttons, labels and group boxes. A control
 * is reported as clipped when it is narrower or lower than its minimumSizeHint. A pair of controls
 * with the same parent is reported when their geometries intersect.
 */
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Named controls of window narrower or lower than their text needs, or overlapping a sibling.
inline QStringList Untidy(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Faults are reported by object name, so only visible widgets that have a name are
        // checked.
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QGroupBox*>(w)) {
            controls << w;
            if (w->width() < w->minimumSizeHint().width() ||
                w->height() < w->minimumSizeHint().height())
                faults << QStringLiteral("clipped ") + w->objectName();
        }
    }
    // Each pair is checked once (j > i). Geometry is in parent coordinates, so only siblings are
    // compared.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                faults << controls[i]->objectName() + QStringLiteral(" overlaps ") +
                              controls[j]->objectName();
    return faults;
}
