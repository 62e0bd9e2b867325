/*
 * Builds the built-in lesson script as a fresh list of lines on each call, keeping no state. The
 * lines mix section headers, commands that start with "#", numbers and German texts for the user.
 * ScriptReader steps through such lines one at a time, so a line's meaning depends on its place.
 */
#include "config/lesson_script.h"

namespace config {

QStringList LessonScript()
{
    // Adding or dropping an entry shifts each line after it, so empty entries count too. "[1"
    // equals SectionHeader(1). A block read by readBlock ends at the next line starting with "[",
    // so a text starting that way would cut it short.
    return {
        QStringLiteral("["),
        QStringLiteral("Punktspiegelung"),
        QStringLiteral("[1"),
        QStringLiteral("1000010100111"),
        QStringLiteral("#L21a"),
        QStringLiteral("#L22"),
        QStringLiteral("Punkt"), QStringLiteral("x"), QStringLiteral("y"),
        QStringLiteral("Punkt"), QStringLiteral("x"), QStringLiteral("y"),
        QStringLiteral("Punkt"), QStringLiteral("x"), QStringLiteral("y"),
        QStringLiteral("#5"),
        QStringLiteral("Spiegellinien"),
        QStringLiteral("59"),
        QStringLiteral("#6"),
        QStringLiteral("2.Punktspiegelung"),
        QStringLiteral("#7"),
        QStringLiteral("Verschiebung zeigen"),
        QStringLiteral("#C1"),
        QStringLiteral("#RX"),
        QStringLiteral("39"),
        QStringLiteral("waagerecht"),
        QStringLiteral("senkrecht"),
        QString(), QString(), QString(),
        QStringLiteral("#R1"),
        QStringLiteral("#Sa"),
        QStringLiteral("#M"),
        QStringLiteral("#H"),
        QStringLiteral("184"),
        QStringLiteral("["),
        QStringLiteral("Punktspiegelung"),
        QString(),
        QStringLiteral("Mit der linken Maustaste maximal acht Punkte anklicken"),
        QStringLiteral("Spiegelpunkt S und Punkte A bis H durch linken Mausklick und Mausbewegung verändern"),
        QStringLiteral("Mit rechtem Maustastenklick Punkt A bis H wieder löschen"),
        QStringLiteral("Evtl. zweiten Spiegelpunkt T zuschalten"),
        QStringLiteral("Punkt S wird bei Animation bewegt"),
        QStringLiteral("[#]"),
        QString(),
    };
}

} // namespace config
