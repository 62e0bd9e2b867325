#include "interaction/figure_history.h"

#include <QTest>

using geometry::StoredPoint;
using interaction::Figure;
using interaction::FigureFrame;
using interaction::FigureHistory;
using interaction::PlacedIn;
using interaction::StoredArea;

namespace {
// The design size's frame: origin 336, and a drawing area of 826 x 672
// shifted by 50, that is stored x -50 to 775.
constexpr FigureFrame Design{336, 1};
constexpr StoredArea DesignArea{-50, 0, 775, 671};
// The frame of a maximised window after it: origin 497, 1105 x 995 shifted by 100.
constexpr FigureFrame Maximised{497, 2};
constexpr StoredArea MaximisedArea{-100, 0, 1004, 994};

// Figure k of a sequence: k points, S and T apart from each other.
Figure Numbered(int k, FigureFrame frame = Design)
{
    Figure figure;
    figure.s = {336 + k, 336};
    figure.t = {400, 400 - k};
    figure.pointCount = std::min(k, geometry::MaxPoints);
    for (int i = 0; i < figure.pointCount; ++i) {
        figure.points[size_t(i)] = {100 + 10 * i, 200 + k};
    }
    figure.frame = frame;
    return figure;
}

Figure WithPoints(StoredPoint s, StoredPoint t, std::initializer_list<StoredPoint> points, FigureFrame frame)
{
    Figure figure;
    figure.s = s;
    figure.t = t;
    for (const StoredPoint& p : points) {
        figure.points[size_t(figure.pointCount++)] = p;
    }
    figure.frame = frame;
    return figure;
}
} // namespace

Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(FigureFrame)
Q_DECLARE_METATYPE(StoredArea)

class TestFigureHistory : public QObject {
    Q_OBJECT

private slots:
    void entriesBehindTheLivePointsAreNoPartOfTheFigure();
    void putFigureWritesWhatAResetLeavesBehindIt();
    void startFigureIsWhatAResetLeaves_data();
    void startFigureIsWhatAResetLeaves();
    void placedIn_data();
    void placedIn();
    void steps_data();
    void steps();
    void aResetBetweenStepsPlacesTheFigureOnceAndComesBackExactly();
};

// Two tables that differ only where no live point is (a read-back writes
// world (0, 0) there, a deletion moves the junk down) hold the same figure.
void TestFigureHistory::entriesBehindTheLivePointsAreNoPartOfTheFigure()
{
    geometry::PointTable a{};
    a[0] = {336, 336};
    a[1] = {10, 20};
    a[2] = {30, 40};
    a[10] = {370, 302};
    geometry::PointTable b = a;
    b[3] = {336, 336};
    b[8] = {5, 5};
    b[9] = {7, 7};
    b[20] = {1, 1};
    QCOMPARE(interaction::FigureOf(a, 2, Design), interaction::FigureOf(b, 2, Design));
    QVERIFY(interaction::FigureOf(a, 2, Design) != interaction::FigureOf(b, 3, Design));
    QVERIFY(interaction::FigureOf(a, 2, Design) != interaction::FigureOf(a, 2, Maximised));
}

void TestFigureHistory::putFigureWritesWhatAResetLeavesBehindIt()
{
    geometry::PointTable table{};
    table.fill({9, 9});
    int32_t count = 7;
    const Figure figure = WithPoints({1, 2}, {3, 4}, {{5, 6}, {7, 8}}, Design);
    interaction::PutFigure(figure, table, count);
    QCOMPARE(count, 2);
    QCOMPARE(table[0], (StoredPoint{1, 2}));
    QCOMPARE(table[1], (StoredPoint{5, 6}));
    QCOMPARE(table[2], (StoredPoint{7, 8}));
    for (int i = 3; i <= 8; ++i) {
        QCOMPARE(table[size_t(i)], StoredPoint{});
    }
    QCOMPARE(table[9], (StoredPoint{9, 9})); // never part of a figure
    QCOMPARE(table[10], (StoredPoint{3, 4}));
    QCOMPARE(table[11], (StoredPoint{9, 9}));
    QCOMPARE(interaction::FigureOf(table, count, Design), figure);
}

void TestFigureHistory::startFigureIsWhatAResetLeaves_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("t");
    QTest::addRow("design size") << 1.68 << 336 << 370;
    QTest::addRow("maximised on 1280 x 1024") << 2.4875 << 497 << 547;
    QTest::addRow("before the first reset") << 0.0 << 0 << 0;
}

void TestFigureHistory::startFigureIsWhatAResetLeaves()
{
    QFETCH(double, scaleFactor);
    QFETCH(int, origin);
    QFETCH(int, t);
    const Figure start = interaction::StartFigure(scaleFactor, Design);
    QCOMPARE(start, WithPoints({origin, origin}, {t, t}, {}, Design));
}

void TestFigureHistory::placedIn_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<FigureFrame>("frame");
    QTest::addColumn<StoredArea>("area");
    QTest::addColumn<Figure>("placed");

    // A point dragged out of sight stays there as long as the frame does.
    const Figure outOfSight = WithPoints({336, 336}, {370, 370}, {{900, -40}, {-60, 700}}, Design);
    QTest::addRow("own frame, out of sight") << outOfSight << Design << DesignArea << outOfSight;
    // Origin 336 to 497: every stored pixel 161 further on both axes.
    QTest::addRow("into a larger frame, by world coordinates")
        << WithPoints({336, 336}, {370, 370}, {{386, 286}, {100, 600}}, Design) << Maximised << MaximisedArea
        << WithPoints({497, 497}, {531, 531}, {{547, 447}, {261, 761}}, Maximised);
    // Back from 497 to 336, where the smaller area cuts off what the larger showed.
    QTest::addRow("into a smaller frame, kept inside its area")
        << WithPoints({1000, 497}, {531, 990}, {{-100, 0}, {547, 447}, {900, 900}}, Maximised) << Design
        << DesignArea << WithPoints({775, 336}, {370, 671}, {{-50, 0}, {386, 286}, {739, 671}}, Design);
    QTest::addRow("out of sight before, inside after")
        << outOfSight << Maximised << MaximisedArea
        << WithPoints({497, 497}, {531, 531}, {{1004, 121}, {101, 861}}, Maximised);
    // Only the frame's number differs: the same place, then inside the area.
    QTest::addRow("a frame of the same origin")
        << outOfSight << FigureFrame{336, 7} << DesignArea
        << WithPoints({336, 336}, {370, 370}, {{775, 0}, {-50, 671}}, FigureFrame{336, 7});
}

void TestFigureHistory::placedIn()
{
    QFETCH(Figure, figure);
    QFETCH(FigureFrame, frame);
    QFETCH(StoredArea, area);
    QFETCH(Figure, placed);
    QCOMPARE(PlacedIn(figure, frame, area), placed);
}

// A sequence of figures recorded, replaced, undone and redone in one frame:
// "r3" records figure 3, "p3" puts it in place of the last without a step,
// "u3" undoes and expects figure 3, "u-" finds nothing to undo, "d3" and
// "d-" redo. Each row ends with the steps left both ways.
void TestFigureHistory::steps_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<int>("redoSteps");
    QTest::addRow("nothing to undo at the start") << "u- d-" << 0 << 0;
    QTest::addRow("back to the start and forth again") << "r1 r2 u1 u0 u- d1 d2 d-" << 2 << 0;
    QTest::addRow("the same figure again is no step") << "r1 r1 r2 r2 u1 u0 u-" << 0 << 2;
    QTest::addRow("a figure like the start again is a step") << "r1 r0 u1 u0" << 0 << 2;
    QTest::addRow("a new change drops what could be redone") << "r1 r2 r3 u2 u1 r4 d- u1 u0 d1 d4 d-" << 2 << 0;
    QTest::addRow("recording the figure shown after an undo keeps the redo")
        << "r1 r2 u1 r1 d2" << 2 << 0;
    QTest::addRow("a replacement is no step and keeps the redo") << "r1 r2 u1 p5 d2 u5 u0" << 0 << 2;
    QTest::addRow("undo, redo, undo alternate") << "r1 r2 r3 u2 d3 u2 d3 u2 u1 d2" << 2 << 1;
}

void TestFigureHistory::steps()
{
    QFETCH(QString, sequence);
    QFETCH(int, undoSteps);
    QFETCH(int, redoSteps);
    FigureHistory history(Numbered(0));
    for (const QString& step : sequence.split(QLatin1Char(' '))) {
        const QChar what = step.at(0);
        const bool none = step.at(1) == QLatin1Char('-');
        const int k = none ? -1 : step.mid(1).toInt();
        if (what == QLatin1Char('r')) {
            history.record(Numbered(k));
        } else if (what == QLatin1Char('p')) {
            history.replace(Numbered(k));
        } else {
            const std::optional<Figure> shown = what == QLatin1Char('u') ? history.undo(Design, DesignArea)
                                                                          : history.redo(Design, DesignArea);
            QVERIFY2(shown.has_value() != none, qPrintable(step));
            if (shown) {
                QVERIFY2(*shown == Numbered(k), qPrintable(step));
            }
        }
        QVERIFY2(history.recorded() == Numbered(std::max(k, 0)) || none, qPrintable(step));
    }
    QCOMPARE(int(history.undoSteps()), undoSteps);
    QCOMPARE(int(history.redoSteps()), redoSteps);
}

// The learner's figure, a reset into a larger frame, undo: the figure at
// its world coordinates there. Redo brings the reset's start back as it
// was, and a second undo the figure as it was placed the first time.
void TestFigureHistory::aResetBetweenStepsPlacesTheFigureOnceAndComesBackExactly()
{
    const Figure drawn = WithPoints({336, 336}, {370, 370}, {{386, 286}}, Design);
    const Figure start = interaction::StartFigure(2.485, Maximised);
    FigureHistory history(interaction::StartFigure(1.68, Design));
    QVERIFY(history.record(drawn));
    QVERIFY(history.record(start));
    const Figure placed = WithPoints({497, 497}, {531, 531}, {{547, 447}}, Maximised);
    QCOMPARE(history.undo(Maximised, MaximisedArea), placed);
    QCOMPARE(history.redo(Maximised, MaximisedArea), start);
    QCOMPARE(history.undo(Maximised, MaximisedArea), placed);
    // Back at the design size (a reset of its own), the start of the
    // design frame comes back by its world coordinates too.
    const FigureFrame restored{336, 3};
    QVERIFY(history.record(interaction::StartFigure(1.68, restored)));
    QCOMPARE(history.undo(restored, DesignArea), WithPoints({336, 336}, {370, 370}, {{386, 286}}, restored));
    QCOMPARE(history.undo(restored, DesignArea), interaction::StartFigure(1.68, restored));
    QVERIFY(!history.undo(restored, DesignArea));
}

QTEST_APPLESS_MAIN(TestFigureHistory)
#include "tst_figure_history.moc"
