/*
 * Builds three fixed tables of point names on first use and hands out references into them, so
 * repeated renderings create no new strings.
 */
#include "geometry/labels.h"

#include "geometry/point_table.h"

#include <array>

namespace geometry {

namespace {

using Labels = std::array<QString, PointTableSize>;

// The letter of user point i with `mark` after it, for i = 1 to 8.
Labels Lettered(const QString& mark)
{
    Labels labels;
    for (int i = 1; i <= MaxPoints; ++i) {
        // Code 65 is 'A', so i = 1 gives A and i = 8 gives H; entries left unset stay empty.
        labels[size_t(i)] = QChar(64 + i) + mark;
    }
    return labels;
}

Labels EntryLabels()
{
    Labels labels = Lettered(QString());
    labels[IndexS] = QStringLiteral("S");
    labels[IndexT] = QStringLiteral("T");
    return labels;
}

const QString& Lookup(const Labels& labels, int index)
{
    // Static because the caller gets a reference, which must outlive this call.
    static const QString none;
    return index >= 0 && index < PointTableSize ? labels[size_t(index)] : none;
}

} // namespace

const QString& PointLabel(int entry)
{
    static const Labels labels = EntryLabels();
    return Lookup(labels, entry);
}

const QString& ImageLabel(int i)
{
    static const Labels labels = Lettered(QStringLiteral("'"));
    return Lookup(labels, i);
}

const QString& SecondImageLabel(int i)
{
    static const Labels labels = Lettered(QStringLiteral("\""));
    return Lookup(labels, i);
}

} // namespace geometry
