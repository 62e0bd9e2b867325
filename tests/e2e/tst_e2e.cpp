// The real program in a real X window, driven with xdotool as a person
// would, checked on screenshots. A failing scenario leaves its screenshot in
// the build folder's e2e-failures directory.
//
// Places are client pixels of the window as it is laid out for this lesson:
// the drawing area starts 27 pixels down, the control column 826 pixels
// right. At the design size S starts at paint-box (386, 336) and world
// units are 50 pixels.
#include "lesson_suite.h"

#include <QTest>

using e2e::LessonWindow;
using e2e::SameColour;

namespace {
const QColor PanelGrey(240, 240, 240);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor PaleCyan(192, 255, 255);
const QColor LightCyan(128, 255, 255);
const QColor Silver(192, 192, 192);

QPoint Paint(int x, int y)
{
    return LessonWindow::paintBoxPoint(x, y);
}

// Controls of the configured column and the top bar, client pixels.
const QPoint AxesButton(941, 14);
const QPoint FineGridButton(964, 14);
const QPoint CoarseGridButton(988, 14);
const QPoint ShowTable(856, 49);
const QPoint SimulationButton(912, 123);
const QPoint SecondReflection(850, 208);
const QPoint ShowTranslation(850, 227);
// The coordinate table, once shown: the x cell of S and the copy button.
const QPoint CellOfSx(118, 612);
const QPoint CopyButton(738, 641);

// The centre of a data cell of the table, once shown: columns 71 pixels
// apart from x 47, rows 17 pixels apart from y 612.
QPoint Cell(int col, int row)
{
    return QPoint(47 + 71 * col, 595 + 17 * row);
}

bool Is(const QImage& image, QPoint at, const QColor& colour)
{
    return image.rect().contains(at) && SameColour(image.pixel(at), colour);
}

int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += Is(image, QPoint(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// A marker of the colour around a paint-box position.
bool MarkerAt(const QImage& image, int x, int y, const QColor& colour)
{
    return Count(image, QRect(Paint(x - 4, y - 4), QSize(9, 9)), colour) >= 12;
}
} // namespace

class TestEndToEnd : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void init();

    void configuredStart();
    void threePointsWithImagesAndMirrorLines();
    void draggingSAndAPoint();
    void rightClickDeletesAPoint();
    void secondReflectionWithTranslationArrows();
    void gridAndAxesButtons();
    void animationMovesSAndStops();
    void tableShownTypedIntoAndCopied();
    void keysRightAfterAClickGoIntoTheClickedCell_data();
    void keysRightAfterAClickGoIntoTheClickedCell();
    void maximisingAndRestoringResetsTheFigure();

private:
    void placeThreePoints();
    void showTable();
    bool waitFor(const std::function<bool(const QImage&)>& condition, int timeoutMs = 5000)
    {
        return window_->waitFor(condition, timeoutMs);
    }

};

void TestEndToEnd::init()
{
    startLesson();
}

// A (486, 236), B (586, 186), C (436, 486) in paint-box pixels; with S at
// (386, 336) their images are A' (286, 436), B' (186, 486), C' (336, 186).
void TestEndToEnd::placeThreePoints()
{
    window_->click(Paint(486, 236));
    window_->click(Paint(586, 186));
    window_->click(Paint(436, 486));
    QVERIFY(waitFor([](const QImage& image) { return MarkerAt(image, 436, 486, Red); }));
}

void TestEndToEnd::configuredStart()
{
    QCOMPARE(window_->caption(), QStringLiteral("Affine Bewegung: Punkspiegelung"));
    QCOMPARE(window_->clientSize(), QSize(1001, 701));
    const QImage image = window_->shot();
    QVERIFY(Count(image, QRect(420, 4, 160, 20), Navy) > 20); // the lesson title in the top bar
    QVERIFY(Is(image, QPoint(830, 690), PanelGrey));          // the column
    QVERIFY(MarkerAt(image, 386, 336, Yellow));                // S at world (0, 0)
    QVERIFY(Is(image, Paint(386, 200), Black));                // the y axis
    QVERIFY(Is(image, Paint(600, 336), Black));                // the x axis
    QVERIFY(Is(image, Paint(396, 105), PaleCyan));             // the fine grid
    QVERIFY(Is(image, Paint(436, 105), LightCyan));            // every fifth fine line
    QVERIFY(!MarkerAt(image, 420, 370, Yellow));               // T waits for the second reflection
    QVERIFY(Is(image, QPoint(5, 650), White));                 // the table starts hidden
}

void TestEndToEnd::threePointsWithImagesAndMirrorLines()
{
    placeThreePoints();
    const QImage image = window_->lastShot();
    QVERIFY(MarkerAt(image, 486, 236, Red));
    QVERIFY(MarkerAt(image, 586, 186, Red));
    QVERIFY(MarkerAt(image, 286, 436, Green));
    QVERIFY(MarkerAt(image, 186, 486, Green));
    QVERIFY(MarkerAt(image, 336, 186, Green));
    QVERIFY(Is(image, Paint(436, 286), Black)); // the mirror line from A through S
    QVERIFY(Is(image, Paint(236, 461), Blue));  // the image outline A'-B'
}

void TestEndToEnd::draggingSAndAPoint()
{
    placeThreePoints();
    window_->drag(Paint(386, 336), Paint(436, 336));
    // S one unit right: A' = 2S - A moves two units right, to (386, 436).
    QVERIFY(waitFor([](const QImage& image) {
        return MarkerAt(image, 436, 336, Yellow) && MarkerAt(image, 386, 436, Green) && !MarkerAt(image, 286, 436, Green);
    }));
    window_->drag(Paint(486, 236), Paint(536, 236));
    QVERIFY(waitFor([](const QImage& image) {
        return MarkerAt(image, 536, 236, Red) && MarkerAt(image, 336, 436, Green) && !MarkerAt(image, 486, 236, Red);
    }));
}

void TestEndToEnd::rightClickDeletesAPoint()
{
    placeThreePoints();
    window_->click(Paint(586, 186), 3);
    QVERIFY(waitFor([](const QImage& image) {
        return !MarkerAt(image, 586, 186, Red) && !MarkerAt(image, 186, 486, Green) && MarkerAt(image, 436, 486, Red)
            && MarkerAt(image, 336, 186, Green);
    }));
    window_->click(Paint(386, 336), 3); // S is not deleted
    QTest::qWait(300);
    QVERIFY(MarkerAt(window_->shot(), 386, 336, Yellow));
}

void TestEndToEnd::secondReflectionWithTranslationArrows()
{
    window_->click(Paint(486, 236)); // A; A' at (286, 436)
    window_->click(SecondReflection);
    window_->click(ShowTranslation);
    // T at (420, 370); A'' = 2T - A' = (554, 304), and the red arrow runs from A to A''.
    QVERIFY(waitFor([](const QImage& image) {
        return MarkerAt(image, 420, 370, Yellow) && Count(image, QRect(Paint(550, 300), QSize(9, 9)), Blue) >= 4
            && Is(image, Paint(520, 270), Red);
    }));
}

void TestEndToEnd::gridAndAxesButtons()
{
    const QRect coarseColumn(Paint(436, 100), QSize(1, 100));
    window_->click(CoarseGridButton);
    QVERIFY(waitFor([&](const QImage& image) {
        return Count(image, coarseColumn, Silver) > 30 && Is(image, Paint(396, 105), White);
    }));
    window_->click(CoarseGridButton);
    QVERIFY(waitFor([&](const QImage& image) {
        return Count(image, coarseColumn, Silver) == 0 && Is(image, Paint(396, 105), White);
    }));
    window_->click(FineGridButton);
    QVERIFY(waitFor([](const QImage& image) { return Is(image, Paint(396, 105), PaleCyan); }));
    window_->click(AxesButton);
    QVERIFY(waitFor([](const QImage& image) { return Is(image, Paint(386, 200), LightCyan); }));
    window_->click(AxesButton);
    QVERIFY(waitFor([](const QImage& image) { return Is(image, Paint(386, 200), Black); }));
}

void TestEndToEnd::animationMovesSAndStops()
{
    window_->click(SimulationButton);
    QVERIFY(waitFor([](const QImage& image) {
        return !MarkerAt(image, 386, 336, Yellow) && Count(image, QRect(Paint(0, 332), QSize(826, 9)), Yellow) >= 12;
    }));
    window_->click(SimulationButton);
    QTest::qWait(300);
    const QImage stopped = window_->shot();
    QTest::qWait(500);
    QCOMPARE(window_->shot(), stopped);
}

void TestEndToEnd::showTable()
{
    window_->click(ShowTable);
    QVERIFY(waitFor([](const QImage& image) { return Is(image, QPoint(5, 650), PanelGrey); }));
}

void TestEndToEnd::tableShownTypedIntoAndCopied()
{
    showTable();
    window_->click(CellOfSx);
    window_->type(QStringLiteral("1,5"));
    window_->key(QStringLiteral("Tab"));
    // S at world x 1,5: stored 411, drawn at 461.
    QVERIFY(waitFor([](const QImage& image) { return MarkerAt(image, 461, 336, Yellow); }));
    session_.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                           QStringLiteral("-i"), QStringLiteral("/dev/null")});
    window_->click(CopyButton);
    QString copied;
    QTRY_VERIFY_WITH_TIMEOUT(
        (copied = QString::fromUtf8(session_.run(QStringLiteral("xclip"), {QStringLiteral("-o"),
                                                                           QStringLiteral("-selection"),
                                                                           QStringLiteral("clipboard")})))
            .startsWith(QStringLiteral("Punkt\tx\ty\tPunkt")),
        5000);
    const QStringList rows = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 6);
    QVERIFY(rows[1].startsWith(QStringLiteral("S\t1,5\t0\t")));
    QVERIFY(rows[2].startsWith(QStringLiteral("T\t0,68\t-0,68\t")));
}

void TestEndToEnd::keysRightAfterAClickGoIntoTheClickedCell_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPoint>("moved");   // paint-box place of the marker afterwards
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("vacated"); // where a marker of that colour was before
    // A, B, C at world (1, 1), (2, 2), (3, 3); S at (0, 0) is drawn at (386, 336).
    QTest::addRow("x cell of S") << Cell(1, 1) << false << "2,5" << QPoint(511, 336) << Yellow << QPoint(386, 336);
    QTest::addRow("y cell of A") << Cell(2, 3) << false << "2,5" << QPoint(436, 211) << Red << QPoint(436, 286);
    QTest::addRow("y cell of A, double-clicked")
        << Cell(2, 3) << true << "2,5" << QPoint(436, 211) << Red << QPoint(436, 286);
    QTest::addRow("x cell of D, second group") << Cell(4, 1) << false << "4,5" << QPoint(611, 336) << Red << QPoint();
}

// Click a cell, click it again (or double-click it) and type at once, a few
// milliseconds between the keys: the value lands in that cell, and B, whose
// cells start with "2", stays where it is.
void TestEndToEnd::keysRightAfterAClickGoIntoTheClickedCell()
{
    QFETCH(QPoint, cell);
    QFETCH(bool, doubleClick);
    QFETCH(QString, typed);
    QFETCH(QPoint, moved);
    QFETCH(QColor, colour);
    QFETCH(QPoint, vacated);
    showTable();
    for (const QPoint& at : {QPoint(436, 286), QPoint(486, 236), QPoint(536, 186)}) {
        window_->click(Paint(at.x(), at.y()));
    }
    QVERIFY(waitFor([](const QImage& image) { return MarkerAt(image, 536, 186, Red); }));

    if (doubleClick) {
        window_->doubleClick(cell);
    } else {
        window_->click(cell);
        QTest::qWait(600); // no double click: the second click is one of its own
        window_->click(cell);
    }
    window_->type(typed, 5);
    window_->key(QStringLiteral("Tab"));
    QVERIFY(waitFor([&](const QImage& image) {
        return MarkerAt(image, moved.x(), moved.y(), colour) && MarkerAt(image, 486, 236, Red)
            && (vacated.isNull() || !MarkerAt(image, vacated.x(), vacated.y(), colour));
    }));
}

void TestEndToEnd::maximisingAndRestoringResetsTheFigure()
{
    placeThreePoints();
    const QString id = window_->windowId();
    auto state = [&](const char* change) {
        session_.run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                                                QString::fromLatin1(change)});
    };
    state("add,maximized_vert,maximized_horz");
    QTRY_VERIFY_WITH_TIMEOUT((window_->locate(), window_->clientSize().width() > 1001), 5000);
    // Wider: the figure is reset and the second axes button comes into view
    // beside the others.
    QVERIFY(waitFor([](const QImage& image) {
        return !MarkerAt(image, 486, 236, Red) && Count(image, QRect(1001, 2, 24, 24), Blue) >= 4;
    }));
    state("remove,maximized_vert,maximized_horz");
    QTRY_VERIFY_WITH_TIMEOUT((window_->locate(), window_->clientSize() == QSize(1001, 701)), 5000);
    QVERIFY(waitFor([](const QImage& image) {
        return MarkerAt(image, 386, 336, Yellow) && !MarkerAt(image, 486, 236, Red) && !MarkerAt(image, 436, 486, Red)
            && !MarkerAt(image, 286, 436, Green);
    }));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
