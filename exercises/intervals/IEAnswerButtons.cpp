/*
 * Builds an answer button's caption from the localised names of its interval IDs.
 */
#include "exercises/intervals/IEAnswerButtons.h"

#include "exercises/intervals/IEIntervalList.h"

namespace IEAnswerButtons {

QString Caption(const Button& button)
{
    // The octave button has no ID and gets the fixed caption "8".
    if (button.id1 == 0)
        return QStringLiteral("8");
    QString caption = IEIntervalList::Name(button.id1);
    // The tritone button (IDs 10 and 14) shows both names joined by "/".
    if (button.id2 != 0)
        caption += QLatin1Char('/') + IEIntervalList::Name(button.id2);
    return caption;
}

} // namespace IEAnswerButtons
