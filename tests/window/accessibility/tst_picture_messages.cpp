// What a screen reader is told in words of a change of the picture, from the
// picture before and after: a table of small pictures, each case one thing
// the learner (or the animation, or the table) did.
#include "accessibility/picture_messages.h"
#include "table/spoken_text.h"

#include <QTest>

using widgets::PictureContents;
using widgets::PictureItem;
using Kind = widgets::PictureItem::Kind;

// Makes PictureContents a metatype, so that the data table can hold it in its columns and QFETCH
// can read it back.
Q_DECLARE_METATYPE(PictureContents)

namespace {
// Points take the keys from 1 up in the order they are added, so A is 1, its image 11 and its
// second image 21. The ranges stay apart for up to nine points; a tenth would share key 10 with T.
constexpr int KeyS = 0;
constexpr int KeyT = 10;
constexpr int ImageKey(int i) { return 10 + i; }
constexpr int SecondImageKey(int i) { return 20 + i; }

// Fills an item by way of the table's own spoken-text functions, so the expected texts rest on the
// same wording as the table. The place must be set before the name, which is built from it. Only a
// point gets the two image keys, which link it to its images; other kinds keep the defaults.
PictureItem Item(int key, const QString& label, int x, int y, Kind kind)
{
    PictureItem item;
    item.key = key;
    item.label = table::SpokenLabel(label);
    item.x = table::SpokenX(QString::number(x));
    item.y = table::SpokenY(QString::number(y));
    item.place = table::SpokenCoordinates(QString::number(x), QString::number(y));
    item.name = table::SpokenPoint(label, item.place);
    item.kind = kind;
    if (kind == Kind::Point) {
        item.imageKey = ImageKey(key);
        item.secondImageKey = SecondImageKey(key);
    }
    return item;
}

// A picture from its S at (sx | 0) and its points (places with whole
// numbers, the images in S mirrored at the origin), and T with the second
// images at (9 | 9) where given.
class Picture {
public:
    explicit Picture(int sx = 0) { centres_ << Item(KeyS, "S", sx, 0, Kind::Centre); }

    Picture& point(const QString& label, int x, int y)
    {
        // Taken before the point is appended, hence the + 1: the first point gets key 1.
        const int i = int(points_.size()) + 1;
        labels_ << label;
        points_ << Item(i, label, x, y, Kind::Point);
        // The mirroring ignores sx: A at (2 | 3) has its image at (-2 | -3) even in Picture(1),
        // which is why the rows that move S still expect minus 2 and minus 3.
        images_ << Item(ImageKey(i), label + QLatin1Char('\''), -x, -y, Kind::Image);
        return *this;
    }
    Picture& withT(int x, int y)
    {
        centres_ << Item(KeyT, "T", x, y, Kind::Centre);
        // Covers just the points added so far, so withT comes after the last point() in a chain.
        for (int i = 1; i <= int(points_.size()); ++i) {
            second_ << Item(SecondImageKey(i), labels_[i - 1] + QLatin1Char('"'), 9, 9, Kind::SecondImage);
        }
        return *this;
    }
    // The pointer at world (x | y), with the key of the point it is on.
    Picture& pointer(QString x, QString y, int under = -1)
    {
        // An under of -1 stands for no point; 0 could not, because it is the key of S.
        contents_.pointerPlace = table::SpokenCoordinates(x, y);
        contents_.pointerX = table::SpokenX(x);
        contents_.pointerY = table::SpokenY(y);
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
        // The text is set only with a count above 0, and it is the same for each count, so a
        // repeated refusal differs by its number alone.
        contents_.notice = notices > 0 ? QStringLiteral("Kein neuer Punkt: höchstens acht Punkte") : QString();
        contents_.edits = edits;
        return *this;
    }
    PictureContents contents() const
    {
        // Works on a copy, so contents() can be called repeatedly on one Picture without the items
        // piling up.
        PictureContents contents = contents_;
        for (const QList<PictureItem>* part : {&centres_, &points_, &images_, &second_}) {
            contents.items.insert(contents.items.end(), part->begin(), part->end());
        }
        return contents;
    }

private:
    QStringList labels_;
    QList<PictureItem> centres_, points_, images_, second_;
    // Both pictures of a row start with the same pointer, at (0,5 | 0), so a row that never calls
    // pointer() has no pointer change to tell.
    PictureContents contents_ = [] {
        PictureContents start;
        start.pointerPlace = QStringLiteral("x 0,5, y 0");
        start.pointerX = QStringLiteral("x 0,5");
        start.pointerY = QStringLiteral("y 0");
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
    // The building methods change the picture they are called on, so rows that vary these two
    // write Picture(a) and work on a copy.
    const Picture a = Picture().point("A", 2, 3);
    const Picture ab = Picture().point("A", 2, 3).point("B", 1, 1);
    // The order of the streamed values must match the columns above. The tag goes through "%s"
    // because addRow takes a printf format.
    const auto row = [](const char* tag, const Picture& before, const Picture& now, const QString& told) {
        QTest::addRow("%s", tag) << before.contents() << now.contents() << told;
    };
    row("nothing changed", a, a, "");
    row("a redraw without a key", Picture(a).after(0), Picture(a).after(0), "");
    // A step says the one coordinate it changed, short enough for every key.
    row("an arrow along x", Picture(a), Picture(a).pointer("0,7", "0").after(1), "x 0,7");
    row("an arrow along y", Picture(a), Picture(a).pointer("0,5", "-2").after(1), "y minus 2");
    // The key count rises from 0 to 1 but the pointer stays, so the whole place is told instead of
    // one coordinate.
    row("a key at the edge", Picture(a).pointer("9", "0"), Picture(a).pointer("9", "0").after(1), "Zeiger bei x 9, y 0");
    // Here the pointer stops at (1,9 | 3), near A but not at its place (2 | 3), so the step stays
    // short. The next two rows land exactly on A and expect its full description, even where only
    // y changed.
    row("an arrow into a point's reach", Picture(a).pointer("1", "3"), Picture(a).pointer("1,9", "3", 1).after(1),
        "x 1,9, auf A");
    row("a letter onto a point", Picture(a), Picture(a).pointer("2", "3", 1).after(1),
        "A bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3");
    row("a letter along one coordinate onto a point", Picture(a).pointer("2", "1"), Picture(a).pointer("2", "3", 1).after(1),
        "A bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3");
    row("a letter onto S", Picture(a).pointer("1", "1"), Picture(a).pointer("0", "0", KeyS).after(1), "S bei x 0, y 0");
    row("a point set", Picture(), Picture(a).after(1), "A gesetzt bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3");
    row("a point set by the mouse", Picture(), Picture(a), "A gesetzt bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3");
    // B stood at (1 | 1) and the remaining point there is now called A with key 1, so the renaming
    // has to be told along with the deletion.
    row("the first of two deleted", ab, Picture().point("A", 1, 1).after(1), "A gelöscht. B heißt jetzt A");
    row("the last deleted", ab, Picture(a).after(1), "B gelöscht");
    // This row and the next make the same change to held; the key count alone decides that one is
    // told and the other is silent.
    row("picked up by Space", Picture(a), Picture(a).holding(1).after(1), "A aufgenommen");
    row("picked up by the mouse", Picture(a), Picture(a).holding(1), "");
    // A goes from x 2 to x 3 and its image from x -2 to x -3, while y stays, so just the two new x
    // values are expected.
    row("carried by a key", Picture(a).holding(1), Picture().point("A", 3, 3).holding(1).pointer("3", "3", 1).after(1),
        "x 3, A Strich x minus 3");
    row("carried against the edge", Picture(a).holding(1).pointer("2", "3", 1),
        Picture(a).holding(1).pointer("2", "3", 1).after(1),
        "Zeiger auf A bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3");
    row("dragged by the mouse", Picture(a).holding(1), Picture().point("A", 3, 3).holding(1), "");
    row("put down", Picture(a).holding(1), Picture().point("A", 3, 3),
        "A abgelegt bei x 3, y 3, Bildpunkt A Strich bei x minus 3, y minus 3");
    row("S carried by a key", Picture().holding(KeyS), Picture(1).holding(KeyS).after(1), "x 1");
    row("S put down, with where its images went", Picture(a).holding(KeyS), Picture(1).point("A", 2, 3),
        "S abgelegt bei x 1, y 0, Bildpunkt A Strich bei x minus 2, y minus 3");
    // The pictures equal those of the next row. There the edit count goes from 0 to 1, and that
    // alone turns silence into a message.
    row("S moved by the animation", Picture(a), Picture(1).point("A", 2, 3), "");
    row("S typed into the table", Picture(a), Picture(1).point("A", 2, 3).after(0, 0, 1),
        "S bei x 1, y 0, Bildpunkt A Strich bei x minus 2, y minus 3");
    row("a point typed into the table", Picture(a), Picture().point("A", 5, 3).after(0, 0, 1),
        "A bei x 5, y 3, Bildpunkt A Strich bei x minus 5, y minus 3");
    row("T shown", Picture(a), Picture(a).withT(1, 1), "T gezeigt bei x 1, y 1, Bildpunkte A zwei Strich bei x 9, y 9");
    row("T hidden", Picture(a).withT(1, 1), Picture(a), "T ausgeblendet");
    // A key was pressed without any movement, as at the edge, but the new notice takes the place
    // of the pointer's position.
    row("a ninth point refused", Picture(a), Picture(a).after(1, 1), "Kein neuer Punkt: höchstens acht Punkte");
}

void TestPictureMessages::whatChangedIsToldInWords()
{
    QFETCH(PictureContents, before);
    QFETCH(PictureContents, now);
    QFETCH(QString, told);
    QCOMPARE(widgets::DescribeChange(before, now), told);
}

// No application object is needed, since the test builds values and compares strings without
// opening a window.
QTEST_APPLESS_MAIN(TestPictureMessages)
#include "tst_picture_messages.moc"
