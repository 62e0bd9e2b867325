#include "app/tfinter.h"
#include "geometry/figure.h"
#include "platform/canvas.h"
#include "platform/paint_box.h"
#include "platform/panel.h"

#include <QCheckBox>
#include <QTest>

#include <functional>

using geometry::StoredPoint;
namespace colour = platform::colour;

namespace {

using Points = QList<StoredPoint>;

// The lesson window at its design size (ShiftX 50, S stored at (336, 336),
// T at (370, 370)) with the fine grid and the axes, the given points and
// check boxes, rendered once.
void Show(TFInter& window, const Points& points, bool mirrorLines, bool secondReflection, bool showTranslation)
{
    window.CB1->setChecked(mirrorLines);
    window.CB2->setChecked(secondReflection);
    window.CB3->setChecked(showTranslation);
    window.State.GridOn = false;
    window.State.FineGridOn = true;
    window.State.AxesOn = true;
    window.State.PointCount = int32_t(points.size());
    for (int i = 0; i < points.size(); ++i) {
        window.State.PointTable[size_t(i) + 1] = points[i];
    }
    window.Darstellung();
}

// Paint-box pixel of a stored point at the design size.
QPoint Drawn(StoredPoint p)
{
    return {p.x + 50, p.y};
}

const StoredPoint PointA{436, 236};

// Eight points around a loop, in stored pixels; the closing edge H-A is
// vertical, A-B horizontal.
const Points Loop{{400, 150}, {500, 150}, {560, 190}, {580, 240}, {560, 290}, {500, 300}, {440, 290}, {400, 250}};

struct Probe {
    QPoint at;
    QRgb colour;
    bool present; // the pixel has the colour, or has not
};

} // namespace

Q_DECLARE_METATYPE(Probe)

class TestScene : public QObject {
    Q_OBJECT

private slots:
    void figureComputesImagesInTheContext();
    void onePointWithBothReflections_data();
    void onePointWithBothReflections();
    void outlines_data();
    void outlines();
    void labelBoxCoversAMirrorLine();
    void pointOnSHasAMirrorLineOfNoLength();
    void translationNeedsTheSecondReflection();
    void cachedBackgroundGivesTheSamePicture_data();
    void cachedBackgroundGivesTheSamePicture();
    void backBufferCoversThePanelAndIsShownWhole();
    void emptyImageTakesNoHarm();
};

void TestScene::figureComputesImagesInTheContext()
{
    QImage image(826, 672, QImage::Format_RGB32);
    platform::Canvas canvas(image);
    geometry::PointTable table{};
    table[geometry::IndexS] = {336, 336};
    table[geometry::IndexT] = {370, 370};
    table[1] = PointA;
    geometry::RenderContext context{canvas, table};
    context.Origin = 336;
    context.AxisX = 386;
    geometry::DrawFigure(context, 1);
    QCOMPARE(context.ImagePoints[1], (StoredPoint{236, 436}));
    QCOMPARE(context.SecondImagePoints[1], (StoredPoint{})); // only with the second reflection
    context.secondReflection = true;
    geometry::DrawFigure(context, 1);
    QCOMPARE(context.SecondImagePoints[1], (StoredPoint{504, 304}));
}

// One point A: A' = 2S - A, A'' = 2T - A', A'' - A = 2(T - S).
void TestScene::onePointWithBothReflections_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addRow("A, red") << Drawn(PointA) << colour::Red;
    QTest::addRow("A', green") << Drawn({236, 436}) << colour::Green;
    // The translation arrow's head ends on A'' and covers its upper left.
    QTest::addRow("A'', blue") << Drawn({504, 304}) + QPoint(2, 2) << colour::Blue;
    QTest::addRow("S, yellow") << Drawn({336, 336}) << colour::Yellow;
    QTest::addRow("T, yellow") << Drawn({370, 370}) << colour::Yellow;
    QTest::addRow("mirror line from A through S") << QPoint(436, 286) << colour::Black;
    QTest::addRow("translation arrow from A to A''") << QPoint(520, 270) << colour::Red;
    QTest::addRow("translation arrow's head at A''") << QPoint(548, 298) << colour::Red;
}

void TestScene::onePointWithBothReflections()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    TFInter window;
    Show(window, {PointA}, true, true, true);
    QCOMPARE(window.BackBuffer.pixel(at), colour);
}

void TestScene::outlines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Probe>>("probes");
    const QPoint ab(500, 150);           // middle of A-B
    const QPoint imageAB(272, 522);      // middle of A'-B'
    const QPoint secondAB(568, 218);     // middle of A''-B''
    const QPoint closingHA(450, 200);    // middle of H-A
    const QPoint imageHA(322, 472);      // middle of H'-A'
    const QPoint secondHA(518, 268);     // middle of H''-A''
    QTest::addRow("one point: markers only")
        << 1 << QList<Probe>{{ab, colour::Black, false}, {imageAB, colour::Blue, false},
                             {secondAB, colour::Blue, false}, {Drawn(Loop[0]), colour::Red, true}};
    QTest::addRow("two points: one segment each")
        << 2 << QList<Probe>{{ab, colour::Black, true}, {imageAB, colour::Blue, true},
                             {secondAB, colour::Blue, true}, {closingHA, colour::Black, false}};
    QTest::addRow("eight points: closed polygons")
        << 8 << QList<Probe>{{ab, colour::Black, true}, {imageAB, colour::Blue, true},
                             {secondAB, colour::Blue, true}, {closingHA, colour::Black, true},
                             {imageHA, colour::Blue, true}, {secondHA, colour::Blue, true}};
}

void TestScene::outlines()
{
    QFETCH(int, count);
    QFETCH(QList<Probe>, probes);
    TFInter window;
    Show(window, Loop.first(count), false, true, false);
    for (const Probe& probe : probes) {
        const bool has = window.BackBuffer.pixel(probe.at) == probe.colour;
        QVERIFY2(has == probe.present, qPrintable(QStringLiteral("(%1, %2)").arg(probe.at.x()).arg(probe.at.y())));
    }
}

// A at stored (236, 236): its mirror line runs down-right through S, and
// A's label, 4 pixels right of and below A, hides it on a white box.
void TestScene::labelBoxCoversAMirrorLine()
{
    TFInter window;
    Show(window, {{236, 236}}, true, false, false);
    QCOMPARE(window.BackBuffer.pixel(291, 241), colour::White);
    QCOMPARE(window.BackBuffer.pixel(310, 260), colour::Black);
}

// Its image coincides with it: a mirror line of no length, without a head.
void TestScene::pointOnSHasAMirrorLineOfNoLength()
{
    TFInter withLines;
    TFInter withoutLines;
    Show(withLines, {{336, 336}}, true, false, false);
    Show(withoutLines, {{336, 336}}, false, false, false);
    QCOMPARE(withLines.BackBuffer, withoutLines.BackBuffer);
    QCOMPARE(withLines.BackBuffer.pixel(386, 336), colour::Yellow); // S lies on top
}

void TestScene::translationNeedsTheSecondReflection()
{
    TFInter window;
    Show(window, {PointA}, true, false, true);
    QVERIFY(window.BackBuffer.pixel(520, 270) != colour::Red);
    QVERIFY(window.BackBuffer.pixel(Drawn({504, 304})) != colour::Blue);
    QVERIFY(window.BackBuffer.pixel(Drawn({370, 370})) != colour::Yellow);
}

// Whatever came before, a rendering gives the picture a fresh window gives.
void TestScene::cachedBackgroundGivesTheSamePicture_data()
{
    QTest::addColumn<std::function<void(TFInter&)>>("before");
    QTest::addRow("another figure") << std::function<void(TFInter&)>([](TFInter& window) {
        Show(window, Loop, true, true, true);
    });
    QTest::addRow("another figure, then a guide grid drawn onto the picture")
        << std::function<void(TFInter&)>([](TFInter& window) {
               Show(window, Loop, true, true, true);
               platform::Canvas canvas(window.BackBuffer);
               canvas.setPenStyle(platform::PenStyle::Dotted);
               canvas.setPenColour(colour::Silver);
               canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
               for (int x = 50; x <= 800; x += 50) {
                   canvas.line(x, 1, x, 672);
               }
           });
    QTest::addRow("the coarse grid and no axes") << std::function<void(TFInter&)>([](TFInter& window) {
        Show(window, Loop, true, true, true);
        window.State.GridOn = true;
        window.State.FineGridOn = false;
        window.State.AxesOn = false;
        window.Darstellung();
    });
}

void TestScene::cachedBackgroundGivesTheSamePicture()
{
    QFETCH(std::function<void(TFInter&)>, before);
    const Points figure{{300, 120}, {250, 400}, {600, 500}};
    TFInter fresh;
    Show(fresh, figure, true, true, false);
    fresh.SceneBackground = geometry::BackgroundCache{}; // draw it all once more
    fresh.Darstellung();
    TFInter reused;
    before(reused);
    Show(reused, figure, true, true, false);
    QCOMPARE(reused.BackBuffer, fresh.BackBuffer);
}

// With the table shown the paint box is shorter than P12; the back buffer
// still covers P12, and the paint box shows its upper part as it stands.
void TestScene::backBufferCoversThePanelAndIsShownWhole()
{
    TFInter window;
    window.show();
    window.P18->show();
    QCoreApplication::processEvents();
    Show(window, {PointA}, true, true, true);
    const quint64 before = window.Renderings;
    window.Darstellung();
    QCOMPARE(window.Renderings, before + 1);
    QCOMPARE(window.BackBuffer.size(), QSize(826, 672));
    QCOMPARE(window.PaintBox1->size(), QSize(826, 554));
    const QImage shown = window.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, window.BackBuffer.copy(0, 0, 826, 554));
}

// A drawing area of no size: Origin 0, and nothing to draw into, twice
// (the second time from the kept background).
void TestScene::emptyImageTakesNoHarm()
{
    QImage image;
    platform::Canvas canvas(image);
    geometry::PointTable table{};
    geometry::RenderContext context{canvas, table};
    geometry::BackgroundCache background;
    for (int round = 0; round < 2; ++round) {
        background.draw(context, {true, true, true});
        geometry::DrawFigure(context, 0);
        background.finish(canvas);
    }
    QVERIFY(image.isNull());
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
