/*
 * Turns point labels and coordinates into German phrases for speech, and words the state of the
 * translation arrows. The small functions build a phrase from its parts, each adding words to the
 * result of a simpler one, while ForTheEar rewrites finished text by pattern. Both ways leave the
 * marks of a label to SpokenLabel.
 */
#include "table/spoken_text.h"

#include "table/number_text.h"

#include <QRegularExpression>

namespace table {

namespace {
const QString Prime = QStringLiteral("'");
const QString DoublePrime = QStringLiteral("\"");
} // namespace

QString SpokenLabel(const QString& label)
{
    if (label.endsWith(DoublePrime)) {
        return label.chopped(1) + QStringLiteral(" zwei Strich");
    }
    if (label.endsWith(Prime)) {
        return label.chopped(1) + QStringLiteral(" Strich");
    }
    return label;
}

QString SpokenNumber(const QString& number)
{
    return number.startsWith(QLatin1Char('-')) ? QStringLiteral("minus ") + number.mid(1) : number;
}

QString SpokenX(const QString& number)
{
    return QStringLiteral("x ") + SpokenNumber(number);
}

QString SpokenY(const QString& number)
{
    return QStringLiteral("y ") + SpokenNumber(number);
}

QString SpokenCoordinates(const QString& x, const QString& y)
{
    return SpokenX(x) + QStringLiteral(", ") + SpokenY(y);
}

QString SpokenCoordinates(geometry::StoredPoint point, int32_t origin)
{
    // With origin 300, the stored point (350, 100) gives x = 50 / 50 and, since stored y grows
    // downwards, y = (300 - 100) / 50: "x 1, y 4".
    return SpokenCoordinates(StoredXText(point.x, origin), StoredYText(point.y, origin));
}

QString SpokenPoint(const QString& label, const QString& place)
{
    return SpokenLabel(label) + QStringLiteral(" bei ") + place;
}

QString ForTheEar(const QString& text)
{
    // A capital letter standing alone, with its marks: a point's name.
    static const QRegularExpression name(QStringLiteral("\\b([A-Z])(\"|')(?=$|[^\\w'\"])"));
    // A minus sign before a number, not a dash between words.
    static const QRegularExpression minus(QStringLiteral("(^|[\\s(|])-(?=\\d)"));
    QString spoken = text;
    // The group puts back the character before the sign, so "(-2" becomes "(minus 2"; the hyphen
    // in "3-4" stays.
    spoken.replace(minus, QStringLiteral("\\1minus "));
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = name.globalMatch(spoken); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += spoken.mid(from, match.capturedStart() - from);
        out += SpokenLabel(match.captured(0));
        from = match.capturedEnd();
    }
    // The rest after the last match; without a match, from is still 0 and this is the whole text.
    return out + spoken.mid(from);
}

} // namespace table

namespace table {

QString TranslationWords(bool shown, bool secondReflection, int pointCount, const QString& vector)
{
    // The first condition that fails picks the sentence, so vector is used only when all three
    // hold.
    if (!shown) {
        return QStringLiteral("Verschiebung ausgeblendet");
    }
    if (!secondReflection) {
        return QStringLiteral("Verschiebung: Pfeile erst mit der zweiten Punktspiegelung");
    }
    if (pointCount == 0) {
        return QStringLiteral("Verschiebung: Pfeile, sobald ein Punkt gesetzt ist");
    }
    return QStringLiteral("Verschiebung gezeigt: Pfeile von jedem Punkt zu seinem zweiten Bildpunkt, Vektor ")
         + vector;
}

} // namespace table
