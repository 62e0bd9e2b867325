// What a screen reader is told in words of a change of the picture, from the
// picture before and after: a table of small pictures, each case one thing
// the learner (or the animation, or the table) did.
#include "accessibility/picture_messages.h"

#include <QTest>

using widgets::PictureContents;
using widgets::PictureItem;
using Kind = widgets::PictureItem::Kind;

Q_DECLARE_METATYPE(PictureContents)

namespace {
constexpr int KeyS = 0;
constexpr int KeyT = 10;
constexpr int ImageKey(int i) { return 10 + i; }
constexpr int SecondImageKey(int i) { return 20 + i; }

PictureItem Item(int key, const QString& label, const QString& place, Kind kind)
{
    PictureItem item;
    item.key = key;
    item.label = label;
    item.place = place;
    item.name = label + QLatin1Char(' ') + place;
    item.kind = kind;
    if (kind == Kind::Point) {
        item.imageKey = ImageKey(key);
        item.secondImageKey = SecondImageKey(key);
    }
    return item;
}

// A picture from its S and its points "A (2 | 3)" (places with whole
// numbers, the images in S mirrored), and T with the second images where
// given.
class Picture {
public:
    explicit Picture(const QString& s = QStringLiteral("(0 | 0)")) { centres_ << Item(KeyS, "S", s, Kind::Centre); }

    Picture& point(const QString& label, int x, int y)
    {
        const int i = int(points_.size()) + 1;
        points_ << Item(i, label, Place(x, y), Kind::Point);
        images_ << Item(ImageKey(i), label + QLatin1Char('\''), Place(-x, -y), Kind::Image);
        return *this;
    }
    Picture& withT(const QString& place)
    {
        centres_ << Item(KeyT, "T", place, Kind::Centre);
        for (int i = 1; i <= int(points_.size()); ++i) {
            second_ << Item(SecondImageKey(i), points_[i - 1].label + QLatin1Char('"'), QStringLiteral("(9 | 9)"),
                            Kind::SecondImage);
        }
        return *this;
    }
    Picture& pointer(const QString& place, int under = -1)
    {
        contents_.pointerPlace = place;
        contents_.under = under;
        return *this;
    }
    Picture& holding(int key)
    {
        contents_.held = key;
        return *this;
    }
    // Keys taken, refusals and table read-backs so far.
    Picture& after(int keys, int notices = 0, int edits = 0)
    {
        contents_.keyPresses = keys;
        contents_.notices = notices;
        contents_.notice = notices > 0 ? QStringLiteral("Kein neuer Punkt: höchstens acht Punkte") : QString();
        contents_.edits = edits;
        return *this;
    }
    PictureContents contents() const
    {
        PictureContents contents = contents_;
        for (const QList<PictureItem>* part : {&centres_, &points_, &images_, &second_}) {
            contents.items.insert(contents.items.end(), part->begin(), part->end());
        }
        return contents;
    }

private:
    static QString Place(int x, int y) { return QStringLiteral("(%1 | %2)").arg(x).arg(y); }

    QList<PictureItem> centres_, points_, images_, second_;
    PictureContents contents_ = [] {
        PictureContents start;
        start.pointerPlace = QStringLiteral("(0,5 | 0)");
        return start;
    }();
};
} // namespace

class TestPictureMessages : public QObject {
    Q_OBJECT

private slots:
    void whatChangedIsToldInWords_data();
    void whatChangedIsToldInWords();
};

void TestPictureMessages::whatChangedIsToldInWords_data()
{
    QTest::addColumn<PictureContents>("before");
    QTest::addColumn<PictureContents>("now");
    QTest::addColumn<QString>("told");
    const Picture a = Picture().point("A", 2, 3);
    const Picture ab = Picture().point("A", 2, 3).point("B", 1, 1);
    const auto row = [](const char* tag, const Picture& before, const Picture& now, const QString& told) {
        QTest::addRow("%s", tag) << before.contents() << now.contents() << told;
    };
    row("nothing changed", a, a, "");
    row("a redraw without a key", Picture(a).after(0), Picture(a).after(0), "");
    row("the pointer moved", Picture(a), Picture(a).pointer("(1,5 | -2)").after(1), "Zeiger (1,5 | -2)");
    row("a key at the edge", Picture(a).pointer("(9 | 0)"), Picture(a).pointer("(9 | 0)").after(1), "Zeiger (9 | 0)");
    row("onto a point", Picture(a), Picture(a).pointer("(2 | 3)", 1).after(1),
        "Zeiger (2 | 3) auf A (2 | 3), Bildpunkt A' (-2 | -3)");
    row("onto S", Picture(a), Picture(a).pointer("(0 | 0)", KeyS).after(1), "Zeiger (0 | 0) auf S (0 | 0)");
    row("a point set", Picture(), Picture(a).after(1), "A gesetzt (2 | 3), Bildpunkt A' (-2 | -3)");
    row("a point set by the mouse", Picture(), Picture(a), "A gesetzt (2 | 3), Bildpunkt A' (-2 | -3)");
    row("the first of two deleted", ab, Picture().point("A", 1, 1).after(1), "A gelöscht. B heißt jetzt A");
    row("the last deleted", ab, Picture(a).after(1), "B gelöscht");
    row("picked up by Space", Picture(a), Picture(a).holding(1).after(1), "A aufgenommen");
    row("picked up by the mouse", Picture(a), Picture(a).holding(1), "");
    row("carried by a key", Picture(a).holding(1), Picture().point("A", 3, 3).holding(1).pointer("(3 | 3)", 1).after(1),
        "A (3 | 3), Bildpunkt A' (-3 | -3)");
    row("carried against the edge", Picture(a).holding(1).pointer("(2 | 3)", 1),
        Picture(a).holding(1).pointer("(2 | 3)", 1).after(1), "Zeiger (2 | 3) auf A (2 | 3), Bildpunkt A' (-2 | -3)");
    row("dragged by the mouse", Picture(a).holding(1), Picture().point("A", 3, 3).holding(1), "");
    row("put down", Picture(a).holding(1), Picture().point("A", 3, 3), "A abgelegt (3 | 3), Bildpunkt A' (-3 | -3)");
    row("S carried by a key", Picture().holding(KeyS), Picture("(1 | 0)").holding(KeyS).after(1), "S (1 | 0)");
    row("S moved by the animation", Picture(a), Picture("(1 | 0)").point("A", 2, 3), "");
    row("S typed into the table", Picture(a), Picture("(1 | 0)").point("A", 2, 3).after(0, 0, 1), "S (1 | 0)");
    row("a point typed into the table", Picture(a), Picture().point("A", 5, 3).after(0, 0, 1),
        "A (5 | 3), Bildpunkt A' (-5 | -3)");
    row("T shown", Picture(a), Picture(a).withT("(1 | 1)"), "T gezeigt (1 | 1), Bildpunkte A\" (9 | 9)");
    row("T hidden", Picture(a).withT("(1 | 1)"), Picture(a), "T ausgeblendet");
    row("a ninth point refused", Picture(a), Picture(a).after(1, 1), "Kein neuer Punkt: höchstens acht Punkte");
}

void TestPictureMessages::whatChangedIsToldInWords()
{
    QFETCH(PictureContents, before);
    QFETCH(PictureContents, now);
    QFETCH(QString, told);
    QCOMPARE(widgets::DescribeChange(before, now), told);
}

QTEST_APPLESS_MAIN(TestPictureMessages)
#include "tst_picture_messages.moc"
