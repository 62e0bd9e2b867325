#include "scene_fixture.h"

#include "canvas/canvas.h"
#include "geometry/figure.h"

#include <QTest>

#include <functional>

using geometry::StoredPoint;
namespace colour = canvas::colour;

namespace {

using Points = QList<StoredPoint>;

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
    void imagesAreExactReflections();
    void onePointWithBothReflections_data();
    void onePointWithBothReflections();
    void outlines_data();
    void outlines();
    void labelBoxCoversAMirrorLine();
    void pointOnSHasAMirrorLineOfNoLength();
    void translationNeedsTheSecondReflection();
    void cachedBackgroundGivesTheSamePicture_data();
    void cachedBackgroundGivesTheSamePicture();
    void backBufferCoversThePanel();
    void changedAreaHoldsEveryChangedPixel_data();
    void changedAreaHoldsEveryChangedPixel();
    void emptyImageTakesNoHarm();
};

void TestScene::imagesAreExactReflections()
{
    geometry::PointTable table{};
    table[geometry::IndexS] = {336, 336};
    table[geometry::IndexT] = {370, 370};
    table[1] = PointA;
    table[2] = {10, 20}; // not live
    geometry::FigureImages images = geometry::ReflectFigure(table, 1, false);
    QCOMPARE(images.ImagePoints[1], (StoredPoint{236, 436}));
    QCOMPARE(images.ImagePoints[2], (StoredPoint{}));
    QCOMPARE(images.SecondImagePoints[1], (StoredPoint{})); // only with the second reflection
    images = geometry::ReflectFigure(table, 1, true);
    QCOMPARE(images.SecondImagePoints[1], (StoredPoint{504, 304}));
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
    QCOMPARE(Rendered(Scene({PointA}, true, true, true)).pixel(at), colour);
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
    const QImage picture = Rendered(Scene(Loop.first(count), false, true, false));
    for (const Probe& probe : probes) {
        const bool has = picture.pixel(probe.at) == probe.colour;
        QVERIFY2(has == probe.present, qPrintable(QStringLiteral("(%1, %2)").arg(probe.at.x()).arg(probe.at.y())));
    }
}

// A at stored (236, 236): its mirror line runs down-right through S, and
// A's label, 4 pixels right of and below A, hides it on a white box.
void TestScene::labelBoxCoversAMirrorLine()
{
    const QImage picture = Rendered(Scene({{236, 236}}, true, false, false));
    QCOMPARE(picture.pixel(291, 241), colour::White);
    QCOMPARE(picture.pixel(310, 260), colour::Black);
}

// Its image coincides with it: a mirror line of no length, without a head.
void TestScene::pointOnSHasAMirrorLineOfNoLength()
{
    const QImage withLines = Rendered(Scene({{336, 336}}, true, false, false));
    QCOMPARE(withLines, Rendered(Scene({{336, 336}}, false, false, false)));
    QCOMPARE(withLines.pixel(386, 336), colour::Yellow); // S lies on top
}

void TestScene::translationNeedsTheSecondReflection()
{
    const QImage picture = Rendered(Scene({PointA}, true, false, true));
    QVERIFY(picture.pixel(520, 270) != colour::Red);
    QVERIFY(picture.pixel(Drawn({504, 304})) != colour::Blue);
    QVERIFY(picture.pixel(Drawn({370, 370})) != colour::Yellow);
}

// Whatever came before, a rendering gives the picture a fresh renderer
// gives.
void TestScene::cachedBackgroundGivesTheSamePicture_data()
{
    using Before = std::function<void(geometry::Renderer&)>;
    QTest::addColumn<Before>("before");
    QTest::addRow("another figure") << Before([](geometry::Renderer& renderer) {
        renderer.render(Scene(Loop, true, true, true));
    });
    QTest::addRow("another figure, then a guide grid drawn over the picture")
        << Before([](geometry::Renderer& renderer) {
               renderer.render(Scene(Loop, true, true, true));
               canvas::Canvas canvas(renderer.drawOver());
               canvas.setPenStyle(canvas::PenStyle::Dotted);
               canvas.setPenColour(colour::Silver);
               canvas.setBackgroundMode(canvas::BackgroundMode::Transparent);
               for (int x = 50; x <= 800; x += 50) {
                   canvas.line(x, 1, x, 672);
               }
           });
    QTest::addRow("the coarse grid and no axes") << Before([](geometry::Renderer& renderer) {
        geometry::SceneInputs inputs = Scene(Loop, true, true, true);
        inputs.layers = {true, false, false};
        renderer.render(inputs);
    });
    QTest::addRow("a smaller drawing area") << Before([](geometry::Renderer& renderer) {
        geometry::SceneInputs inputs = Scene(Loop, true, true, true);
        inputs.sizes.panelWidth = inputs.sizes.paintWidth = 600;
        renderer.render(inputs);
    });
}

void TestScene::cachedBackgroundGivesTheSamePicture()
{
    using Before = std::function<void(geometry::Renderer&)>;
    QFETCH(Before, before);
    const geometry::SceneInputs figure = Scene({{300, 120}, {250, 400}, {600, 500}}, true, true, false);
    geometry::Renderer reused;
    before(reused);
    reused.render(figure);
    QCOMPARE(reused.backBuffer(), Rendered(figure));
}

// With the table shown the paint box is shorter than P12; the back buffer
// still covers P12, grid and axes end at the paint box's edge, and the
// ticks of the y axis go on below it.
void TestScene::backBufferCoversThePanel()
{
    geometry::SceneInputs inputs = Scene({PointA}, true, true, true);
    inputs.sizes.paintHeight = 554;
    geometry::Renderer renderer;
    const geometry::Renderer::Result result = renderer.render(inputs);
    QCOMPARE(renderer.backBuffer().size(), QSize(826, 672));
    QCOMPARE(result.changed, QRegion(0, 0, 826, 672));
    QCOMPARE(renderer.renderings(), quint64(1));
    QCOMPARE(renderer.backBuffer().pixel(386, 533), colour::Black); // the y axis starts at 554 - 20
    QCOMPARE(renderer.backBuffer().pixel(386, 535), colour::LightCyan);
    QCOMPARE(renderer.backBuffer().pixel(386, 560), colour::White);
    QCOMPARE(renderer.backBuffer().pixel(384, 586), colour::Black); // the tick of -5
}

// The screen receives only the changed part of each rendering, so every
// pixel that differs from the last picture must lie inside it; and when
// only the figure moved, the part is the tiles around the figure's old and
// new lines, not the whole image nor the box around them.
void TestScene::changedAreaHoldsEveryChangedPixel_data()
{
    using Change = std::function<void(geometry::SceneInputs&)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("whole");
    QTest::addRow("a point dragged") << Change([](geometry::SceneInputs& scene) {
        scene.table[2] = {520, 120};
    }) << false;
    QTest::addRow("S dragged far") << Change([](geometry::SceneInputs& scene) {
        scene.table[geometry::IndexS] = {100, 600};
    }) << false;
    QTest::addRow("a point removed") << Change([](geometry::SceneInputs& scene) {
        scene.pointCount = 2;
    }) << false;
    QTest::addRow("the second reflection ticked") << Change([](geometry::SceneInputs& scene) {
        scene.options.secondReflection = true;
    }) << false;
    QTest::addRow("the axes switched off") << Change([](geometry::SceneInputs& scene) {
        scene.layers.axes = false;
    }) << true;
}

void TestScene::changedAreaHoldsEveryChangedPixel()
{
    using Change = std::function<void(geometry::SceneInputs&)>;
    QFETCH(Change, change);
    QFETCH(bool, whole);
    geometry::SceneInputs scene = Scene({{300, 120}, {250, 400}, {600, 500}}, true, false, false);
    geometry::Renderer renderer;
    renderer.render(scene);
    const QImage before = renderer.backBuffer().copy();
    change(scene);
    const QRegion changed = renderer.render(scene).changed;
    const QImage& after = renderer.backBuffer();
    QCOMPARE(changed == QRegion(after.rect()), whole);
    if (!whole) {
        qsizetype pixels = 0;
        for (const QRect& rect : changed) {
            pixels += rect.width() * rect.height();
        }
        QVERIFY2(pixels < changed.boundingRect().width() * changed.boundingRect().height() * 3 / 4,
                 qPrintable(QStringLiteral("%1 pixels to show").arg(pixels)));
    }
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !changed.contains(QPoint(x, y))) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed outside the area").arg(x).arg(y)));
            }
        }
    }
}

// A drawing area of no size: Origin 0, and nothing to draw into, twice
// (the second time from the kept background).
void TestScene::emptyImageTakesNoHarm()
{
    geometry::SceneInputs nothing = Scene({}, true, true, true);
    nothing.sizes = {};
    nothing.scaleFactor = 0.0;
    nothing.layers = {true, true, true};
    geometry::Renderer renderer;
    for (int round = 0; round < 2; ++round) {
        const geometry::Renderer::Result result = renderer.render(nothing);
        QCOMPARE(result.scene.frame.Origin, 0);
    }
    QVERIFY(renderer.backBuffer().isNull());
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
