// The real program on a screen that scales (QT_SCALE_FACTOR on a large
// virtual screen under openbox): a click places a point where the pointer
// is, a drag moves it, and the screenshot shows the figure drawn at the
// screen's resolution in those places. A failing scenario leaves its
// screenshot in the build folder's e2e-failures directory.
#include "lesson_suite.h"

#include <QTest>

#include <cmath>

using e2e::LessonWindow;
using e2e::SameColour;

namespace {
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);

// The screen pixel (client pixels of the window) in the middle of a
// paint-box pixel, the paint box starting 27 pixels down.
QPoint Device(QPoint paintBox, double ratio)
{
    return {int(std::floor((paintBox.x() + 0.5) * ratio)), int(std::floor((paintBox.y() + 27 + 0.5) * ratio))};
}

// The pixels of the colour along the row through `at`, side by side with
// it: the first column and how many (none when `at` has another colour).
struct Run {
    int left = 0;
    int length = 0;
};

Run RunAlongRow(const QImage& image, QPoint at, const QColor& colour)
{
    if (!image.rect().contains(at) || !SameColour(image.pixel(at), colour)) {
        return {};
    }
    int left = at.x();
    while (left > 0 && SameColour(image.pixel(left - 1, at.y()), colour)) {
        --left;
    }
    int right = at.x();
    while (right + 1 < image.width() && SameColour(image.pixel(right + 1, at.y()), colour)) {
        ++right;
    }
    return {left, right - left + 1};
}

// Blocks of 2 x 2 pixels at even places in the area whose four pixels are
// not all alike.
int UnevenBlocks(const QImage& image, const QRect& area)
{
    int uneven = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uneven += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p ? 1 : 0;
        }
    }
    return uneven;
}

// A marker filled with the colour at a paint-box place: its inside about 7
// units across, the fill of a 9-unit circle inside its outline.
bool MarkerAt(const QImage& image, QPoint paintBox, const QColor& colour, double ratio)
{
    const QPoint at = Device(paintBox, ratio);
    return std::abs(RunAlongRow(image, at, colour).length - (9 - 2) * ratio) <= ratio + 1;
}
} // namespace

// A screen large enough for the window at twice its size.
class TestScaledScreen : public e2e::LessonSuite {
    Q_OBJECT

public:
    TestScaledScreen() : LessonSuite(QSize(2560, 1600)) {}

private slots:
    void pointsGoWhereThePointerIs_data();
    void pointsGoWhereThePointerIs();
};

void TestScaledScreen::pointsGoWhereThePointerIs_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addRow("2") << 2.0;
    QTest::addRow("1.5") << 1.5;
}

void TestScaledScreen::pointsGoWhereThePointerIs()
{
    QFETCH(double, ratio);
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    if (!startLesson(scaled)) {
        return;
    }
    QVERIFY(std::abs(window_->clientSize().width() - 1001 * ratio) <= 1);
    QVERIFY(std::abs(window_->clientSize().height() - 701 * ratio) <= 1);

    // A at paint-box (486, 236); its image in S at (386, 336) is (286, 436).
    window_->click(Device({486, 236}, ratio));
    QVERIFY(window_->waitFor([ratio](const QImage& shot) {
        return MarkerAt(shot, {486, 236}, Red, ratio) && MarkerAt(shot, {286, 436}, Green, ratio);
    }));
    // The marker's outline is round(ratio) pixels wide, not stretched.
    const QPoint a = Device({486, 236}, ratio);
    const Run fill = RunAlongRow(window_->lastShot(), a, Red);
    QCOMPARE(RunAlongRow(window_->lastShot(), QPoint(fill.left - 1, a.y()), Black).length, int(std::lround(ratio)));
    if (ratio == 2.0) {
        // The label "A", 4 units right of and below A: a picture drawn at 1
        // and stretched would be 2 x 2 blocks of one colour.
        QVERIFY(UnevenBlocks(window_->lastShot(), QRect(2 * (486 + 4), 2 * (27 + 236 + 4), 20, 28)) > 10);
    }

    // Dragged to (536, 286), its image follows to (236, 386).
    window_->drag(Device({486, 236}, ratio), Device({536, 286}, ratio));
    QVERIFY(window_->waitFor([ratio](const QImage& shot) {
        return MarkerAt(shot, {536, 286}, Red, ratio) && MarkerAt(shot, {236, 386}, Green, ratio)
            && !MarkerAt(shot, {486, 236}, Red, ratio);
    }));
}

QTEST_GUILESS_MAIN(TestScaledScreen)
#include "tst_e2e_scaled.moc"
