// The scene on a screen that scales: drawn at device resolution in the
// places it has at a ratio of 1.
#include "scene_fixture.h"

#include "canvas/canvas.h"

#include <QTest>

#include <cmath>
#include <vector>

using geometry::StoredPoint;
namespace colour = canvas::colour;

namespace {

// The device pixel at the centre of a paint-box pixel.
QPoint Device(QPoint paintBox, double ratio)
{
    return {int(std::floor((paintBox.x() + 0.5) * ratio)), int(std::floor((paintBox.y() + 0.5) * ratio))};
}

// Runs of pixels that are not white along device row y: their starts and
// lengths.
struct Run {
    int start;
    int length;
};

QList<Run> RunsAlongRow(const QImage& image, int y)
{
    QList<Run> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour::White) {
            continue;
        }
        if (!runs.isEmpty() && runs.last().start + runs.last().length == x) {
            ++runs.last().length;
        } else {
            runs.append({x, 1});
        }
    }
    return runs;
}

const StoredPoint PointA{436, 236}; // paint-box (486, 236); its image A' is at paint-box (286, 436)

} // namespace

class TestSceneScaled : public QObject {
    Q_OBJECT

private slots:
    void backBufferHasTheDevicePixels_data();
    void backBufferHasTheDevicePixels();
    void edgesOfAnEmptyPanelStayWhite_data();
    void edgesOfAnEmptyPanelStayWhite();
    void figureKeepsItsPlaces_data();
    void figureKeepsItsPlaces();
    void fineGridLinesEvenAndEquallyWide_data();
    void fineGridLinesEvenAndEquallyWide();
    void markersAreRoundAndNineUnitsAcross_data();
    void markersAreRoundAndNineUnitsAcross();
    void labelsAreDrawnAtDeviceResolution();
    void changedAreaAndCacheWorkAtTheDeviceSize_data();
    void changedAreaAndCacheWorkAtTheDeviceSize();
};

void TestSceneScaled::backBufferHasTheDevicePixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addRow("1.25") << 1.25 << QSize(1033, 840);
    QTest::addRow("1.5") << 1.5 << QSize(1239, 1008);
    QTest::addRow("2") << 2.0 << QSize(1652, 1344);
    QTest::addRow("3") << 3.0 << QSize(2478, 2016);
}

void TestSceneScaled::backBufferHasTheDevicePixels()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    geometry::Renderer renderer;
    const geometry::Renderer::Result result = renderer.render(Scene({PointA}, true, false, false, ratio));
    QCOMPARE(renderer.backBuffer().size(), size);
    QCOMPARE(renderer.backBuffer().devicePixelRatio(), ratio);
    QCOMPARE(result.changed, QRegion(0, 0, 826, 672)); // paint-box pixels
    QCOMPARE(result.scene.frame.ShiftX(), 50);
}

// The device pixels along the panel's edges, where the last paint-box
// pixels end between device pixels too: the white that the background is
// laid with reaches them, and nothing of the outline the old toolkit drew
// just outside the panel.
void TestSceneScaled::edgesOfAnEmptyPanelStayWhite_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("panel");
    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::addRow("%s, design size", r.data()) << ratio << QSize(826, 672);
        QTest::addRow("%s, odd size", r.data()) << ratio << QSize(1029, 853);
    }
}

void TestSceneScaled::edgesOfAnEmptyPanelStayWhite()
{
    QFETCH(double, ratio);
    QFETCH(QSize, panel);
    geometry::SceneInputs inputs = Scene({}, false, false, false, ratio);
    inputs.sizes.panelWidth = inputs.sizes.paintWidth = panel.width();
    inputs.sizes.panelHeight = inputs.sizes.paintHeight = panel.height();
    inputs.layers = {};
    const QImage picture = Rendered(inputs);
    QList<QPoint> edges;
    for (int x = 0; x < picture.width(); ++x) {
        edges << QPoint(x, 0) << QPoint(x, picture.height() - 1);
    }
    for (int y = 0; y < picture.height(); ++y) {
        edges << QPoint(0, y) << QPoint(picture.width() - 1, y);
    }
    for (const QPoint at : edges) {
        QVERIFY2(picture.pixel(at) == colour::White, qPrintable(QStringLiteral("at %1, %2").arg(at.x()).arg(at.y())));
    }
}

// S, a point, its image and the head of the x axis where a ratio of 1 puts
// them, in device pixels.
void TestSceneScaled::figureKeepsItsPlaces_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    for (const double ratio : {1.5, 2.0}) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::addRow("%s: S", r.data()) << ratio << QPoint(386, 336) << colour::Yellow;
        QTest::addRow("%s: A", r.data()) << ratio << QPoint(486, 236) << colour::Red;
        QTest::addRow("%s: A'", r.data()) << ratio << QPoint(286, 436) << colour::Green;
        QTest::addRow("%s: mirror line from A to S", r.data()) << ratio << QPoint(436, 286) << colour::Black;
        QTest::addRow("%s: x axis head inside", r.data()) << ratio << QPoint(800, 336) << colour::Black;
        QTest::addRow("%s: x axis head near its wing", r.data()) << ratio << QPoint(794, 333) << colour::Black;
        QTest::addRow("%s: beside the head", r.data()) << ratio << QPoint(795, 331) << colour::White;
        QTest::addRow("%s: beyond the tip", r.data()) << ratio << QPoint(809, 337) << colour::White;
    }
}

void TestSceneScaled::figureKeepsItsPlaces()
{
    QFETCH(double, ratio);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    const QImage picture = Rendered(Scene({PointA}, true, false, false, ratio));
    // A thin line's band crosses a paint-box pixel's square of device
    // pixels without filling it; a shape fills it.
    const QRect square(QPoint(int(std::ceil(at.x() * ratio)), int(std::ceil(at.y() * ratio))),
                       QPoint(int(std::ceil((at.x() + 1) * ratio)) - 1, int(std::ceil((at.y() + 1) * ratio)) - 1));
    int hits = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            hits += picture.pixel(x, y) == colour ? 1 : 0;
        }
    }
    QVERIFY2(colour == colour::White ? hits == square.width() * square.height() : hits > 0,
             qPrintable(QStringLiteral("%1 of %2 device pixels").arg(hits).arg(square.width() * square.height())));
}

// Along a row between the grid's rows, every column of the fine grid is
// round(ratio) device pixels wide and the columns are 10 units apart.
void TestSceneScaled::fineGridLinesEvenAndEquallyWide_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");
    QTest::addRow("1.5") << 1.5 << 2;
    QTest::addRow("2") << 2.0 << 2;
    QTest::addRow("3") << 3.0 << 3;
}

void TestSceneScaled::fineGridLinesEvenAndEquallyWide()
{
    QFETCH(double, ratio);
    QFETCH(int, width);
    geometry::SceneInputs inputs = Scene({}, false, false, false, ratio);
    inputs.layers = {false, true, false};
    const QImage picture = Rendered(inputs);
    const QList<Run> runs = RunsAlongRow(picture, Device({0, 100}, ratio).y());
    QCOMPARE(runs.size(), 82); // columns at 6, 16, ..., 816; 826 lies outside
    for (qsizetype k = 0; k < runs.size(); ++k) {
        QCOMPARE(runs[k].length, width);
        if (k > 0) {
            QCOMPARE(runs[k].start - runs[k - 1].start, int(10 * ratio));
        }
    }
}

// A marker is a circle about 9 units across with an outline round(ratio)
// pixels wide, wherever it lies.
void TestSceneScaled::markersAreRoundAndNineUnitsAcross_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("across");
    QTest::addRow("1.5") << 1.5 << 14;
    QTest::addRow("2") << 2.0 << 18;
}

void TestSceneScaled::markersAreRoundAndNineUnitsAcross()
{
    QFETCH(double, ratio);
    QFETCH(int, across);
    for (const StoredPoint point : {StoredPoint{436, 236}, StoredPoint{437, 237}}) {
        geometry::SceneInputs inputs = Scene({point}, false, false, false, ratio);
        inputs.layers = {};
        const QImage picture = Rendered(inputs);
        const QPoint centre(point.x + 50, point.y);
        for (const bool alongRow : {true, false}) {
            // Through the centre, across and down; the label lies below and
            // to the right, off both lines.
            const QImage line = alongRow ? picture : picture.transformed(QTransform().rotate(90).scale(1, -1));
            const QPoint at = Device(centre, ratio);
            const QList<Run> runs = RunsAlongRow(line, alongRow ? at.y() : at.x());
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs[0].length, across);
            const int outline = qRound(ratio);
            for (int k = 0; k < outline; ++k) {
                QCOMPARE(line.pixel(runs[0].start + k, alongRow ? at.y() : at.x()), colour::Black);
                QCOMPARE(line.pixel(runs[0].start + across - 1 - k, alongRow ? at.y() : at.x()), colour::Black);
            }
            QCOMPARE(line.pixel(runs[0].start + outline, alongRow ? at.y() : at.x()), colour::Red);
        }
    }
}

// At a ratio of 2 a label drawn at 1 and stretched would be made of 2 x 2
// blocks of one colour; drawn at the device's resolution it is not.
void TestSceneScaled::labelsAreDrawnAtDeviceResolution()
{
    geometry::SceneInputs inputs = Scene({PointA}, false, false, false, 2.0);
    inputs.layers = {};
    const QImage picture = Rendered(inputs);
    // The label "A" sits on its white box 4 units right of and below A.
    const QRect cell(2 * (486 + 4), 2 * (236 + 4), 2 * 10, 2 * 14);
    int unevenBlocks = 0;
    int inked = 0;
    for (int y = cell.top(); y < cell.bottom(); y += 2) {
        for (int x = cell.left(); x < cell.right(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            inked += p != colour::White ? 1 : 0;
            const bool even = picture.pixel(x + 1, y) == p && picture.pixel(x, y + 1) == p && picture.pixel(x + 1, y + 1) == p;
            unevenBlocks += even ? 0 : 1;
        }
    }
    QVERIFY(inked > 10);
    QVERIFY(unevenBlocks > 10);
}

// The background comes from the cache and only the changed area reaches
// the screen: every device pixel that changed lies in it, also where the
// tiles' edges fall between paint-box pixels, and the picture is the one a
// fresh renderer draws.
void TestSceneScaled::changedAreaAndCacheWorkAtTheDeviceSize_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addRow("1.25") << 1.25;
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("2") << 2.0;
}

void TestSceneScaled::changedAreaAndCacheWorkAtTheDeviceSize()
{
    QFETCH(double, ratio);
    geometry::SceneInputs scene = Scene({{300, 120}, {250, 400}, {600, 500}}, true, true, true, ratio);
    geometry::Renderer renderer;
    renderer.render(scene);
    const QImage before = renderer.backBuffer().copy();
    scene.table[2] = {520, 120};
    const QRegion changed = renderer.render(scene).changed;
    QVERIFY(changed != QRegion(0, 0, 826, 672));
    // A region whose rectangles overlap misleads Qt's repaint, which then
    // leaves parts of the picture out.
    const auto rects = std::vector<QRect>(changed.begin(), changed.end());
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
            QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(QStringLiteral("rectangles %1 and %2 overlap").arg(i).arg(j)));
        }
    }
    const QImage& after = renderer.backBuffer();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !changed.contains(QPoint(int(x / ratio), int(y / ratio)))) {
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 changed outside the area").arg(x).arg(y)));
            }
        }
    }
    QCOMPARE(after, Rendered(scene));
}

QTEST_MAIN(TestSceneScaled)
#include "tst_scene_scaled.moc"
