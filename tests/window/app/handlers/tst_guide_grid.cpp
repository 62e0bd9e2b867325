#include "window_fixture.h"

#include "controls/paint_box.h"
#include "controls/panel.h"
#include "interaction/guide_grid.h"

#include <QCheckBox>
#include <QPushButton>

namespace colour = canvas::colour;

namespace {
// Each line as "x1,y1-x2,y2", so that a failure shows which one differs.
QStringList Written(const std::vector<QLine>& lines)
{
    QStringList written;
    for (const QLine& line : lines) {
        written << QStringLiteral("%1,%2-%3,%4").arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
    }
    return written;
}

// Counts the paint events of a widget, to see that it shows its image again.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The lesson window with the coarse grid instead of the fine one, three
// points and both reflections, rendered once.
void ShowCoarseGridFigure(LessonWindow& window)
{
    window.secondReflectionCheck->setChecked(true);
    window.State.GridOn = true;
    window.State.FineGridOn = false;
    window.State.AxesOn = true;
    window.State.PointCount = 3;
    window.State.PointTable[1] = {300, 120};
    window.State.PointTable[2] = {250, 400};
    window.State.PointTable[3] = {600, 500};
    window.redrawScene();
}

// `picture` with the guide grid of a width x height paint box over it:
// silver dots of three pixels and gaps of three, counted from the start of
// each line, the gaps left as they were.
QImage WithGuideGrid(QImage picture, int width, int height)
{
    const auto dot = [](int along) { return (along - 1) % 6 < 3; };
    for (int x = 50; (x == 50 || x <= width) && x < picture.width(); x += 50) {
        for (int y = 1; y < height; ++y) {
            if (dot(y)) {
                picture.setPixel(x, y, colour::Silver);
            }
        }
    }
    for (int y = 50; (y == 50 || y <= height) && y < picture.height(); y += 50) {
        for (int x = 1; x < width && x < picture.width(); ++x) {
            if (dot(x)) {
                picture.setPixel(x, y, colour::Silver);
            }
        }
    }
    return picture;
}
} // namespace

class TestGuideGrid : public QObject {
    Q_OBJECT

private slots:
    void lineLayout_data();
    void lineLayout();
    void withoutTheCoarseGridNothingChanges();
    void dotsOverThePictureOnScreen_data();
    void dotsOverThePictureOnScreen();
    void nextRenderingReplacesTheGuideGrid_data();
    void nextRenderingReplacesTheGuideGrid();
};

void TestGuideGrid::lineLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("826 x 672: columns to 800, rows to 650")
        << 826 << 672
        << QStringList{"50,1-50,672",   "100,1-100,672", "150,1-150,672", "200,1-200,672", "250,1-250,672",
                       "300,1-300,672", "350,1-350,672", "400,1-400,672", "450,1-450,672", "500,1-500,672",
                       "550,1-550,672", "600,1-600,672", "650,1-650,672", "700,1-700,672", "750,1-750,672",
                       "800,1-800,672", "1,50-826,50",   "1,100-826,100", "1,150-826,150", "1,200-826,200",
                       "1,250-826,250", "1,300-826,300", "1,350-826,350", "1,400-826,400", "1,450-826,450",
                       "1,500-826,500", "1,550-826,550", "1,600-826,600", "1,650-826,650"};
    QTest::addRow("sizes on the lines: the last ones lie on the far edges")
        << 100 << 150 << QStringList{"50,1-50,150", "100,1-100,150", "1,50-100,50", "1,100-100,100", "1,150-100,150"};
    QTest::addRow("one pixel short of the second lines")
        << 99 << 149 << QStringList{"50,1-50,149", "1,50-99,50", "1,100-99,100"};
    QTest::addRow("smaller than one spacing: the first lines all the same")
        << 30 << 20 << QStringList{"50,1-50,20", "1,50-30,50"};
    QTest::addRow("no size") << 0 << 0 << QStringList{"50,1-50,0", "1,50-0,50"};
}

void TestGuideGrid::lineLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, lines);
    QCOMPARE(Written(interaction::GuideGridLines(width, height)), lines);
}

void TestGuideGrid::withoutTheCoarseGridNothingChanges()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    ShowCoarseGridFigure(window);
    window.State.GridOn = false;
    window.State.FineGridOn = true;
    window.redrawScene();
    const QImage before = window.backBuffer().copy();
    const quint64 renderings = window.renderings();

    window.guideGridButton->click();
    QCOMPARE(window.backBuffer(), before);
    QCOMPARE(window.renderings(), renderings);
    QCOMPARE(window.guideGridButton->text(), QStringLiteral("Darstellung"));
    QCOMPARE(window.State.DrawReady, true);
}

void TestGuideGrid::dotsOverThePictureOnScreen_data()
{
    QTest::addColumn<bool>("tableShown");
    QTest::addRow("drawing area as tall as its panel") << false;
    // The back buffer covers the drawing panel; the grid still ends with the paint box.
    QTest::addRow("table shown, paint box shorter than the picture") << true;
}

// The dots lie on the multiples of 50 whatever the frame's shift, over the
// picture as it stands; the gaps and everything else keep their pixels.
void TestGuideGrid::dotsOverThePictureOnScreen()
{
    QFETCH(bool, tableShown);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.tablePanel->setVisible(tableShown);
    QCoreApplication::processEvents();
    ShowCoarseGridFigure(window);
    QVERIFY(window.State.ShiftX != 0);
    QCOMPARE(window.drawingArea->height() < window.backBuffer().height(), tableShown);
    const QImage expected =
        WithGuideGrid(window.backBuffer().copy(), window.drawingArea->width(), window.drawingArea->height());
    const quint64 renderings = window.renderings();
    QCoreApplication::processEvents(); // shows the rendering
    PaintCounter counter(window.drawingArea);

    window.guideGridButton->click();
    QCOMPARE(window.backBuffer(), expected);
    QCOMPARE(window.renderings(), renderings);
    QCOMPARE(window.guideGridButton->text(), QStringLiteral("Darstellung"));
    QCOMPARE(window.State.DrawReady, true);
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(window.renderings(), renderings);
    const QImage shown = window.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected.copy(window.drawingArea->rect()));
}

void TestGuideGrid::nextRenderingReplacesTheGuideGrid_data()
{
    QTest::addColumn<bool>("moveA");
    QTest::addRow("same figure") << false;
    QTest::addRow("A moved, as by a drag") << true;
}

// Whatever the guide grid covered, the next rendering is the picture that
// one drawn from nothing gives.
void TestGuideGrid::nextRenderingReplacesTheGuideGrid()
{
    QFETCH(bool, moveA);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    ShowCoarseGridFigure(window);
    const QImage before = window.backBuffer().copy();

    window.guideGridButton->click();
    QVERIFY(window.backBuffer() != before);
    if (moveA) {
        window.State.PointTable[1] = {320, 60};
    }
    window.redrawScene();
    const QImage next = window.backBuffer().copy();
    window.SceneRenderer = geometry::Renderer(); // draw it all once more
    window.redrawScene();
    QCOMPARE(next, window.backBuffer());
    if (!moveA) {
        QCOMPARE(next, before);
    }
}

QTEST_MAIN(TestGuideGrid)
#include "tst_guide_grid.moc"
