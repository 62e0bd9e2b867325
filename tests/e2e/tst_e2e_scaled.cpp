// The real program on a screen that scales, under openbox on a large
// virtual screen. The scale comes as a desktop sets it (Xft.dpi among the
// X resources) or from Qt's own variable (QT_SCALE_FACTOR). The window is
// its design size times the scale in device pixels and laid out as at 1;
// a click places a point where the pointer is, a drag moves it, the figure
// is drawn at the screen's resolution, a frame drag comes back without
// loss, and maximising and restoring reset the lesson. A screen too small for the window at the desktop's scale gets a
// smaller one. A failing scenario leaves its screenshot in the build
// folder's e2e-failures directory.
#include "lesson_suite.h"

#include <QTest>

#include <cmath>

using e2e::LessonWindow;
using e2e::SameColour;

namespace {
const QSize Design(1001, 701);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);
const QColor PanelGrey(240, 240, 240);

// How the scale is asked for: the X resource Xft.dpi and Qt's variable
// QT_SCALE_FACTOR (1: not set); the device pixels per window pixel they
// give.
struct Scale {
    int dpi = 96;
    double factor = 1.0;
    double ratio = 1.0;
};

// The screen pixel (client pixels of the window) in the middle of a
// paint-box pixel, the paint box starting 27 pixels down.
QPoint Device(QPoint paintBox, double ratio)
{
    return {int(std::floor((paintBox.x() + 0.5) * ratio)), int(std::floor((paintBox.y() + 27 + 0.5) * ratio))};
}

// The device pixels wholly inside an area of window pixels.
QRect DeviceInside(const QRect& window, double ratio)
{
    return QRect(QPoint(int(std::ceil(window.left() * ratio)), int(std::ceil(window.top() * ratio))),
                 QPoint(int(std::floor((window.right() + 1) * ratio)) - 1,
                        int(std::floor((window.bottom() + 1) * ratio)) - 1));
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

int CountOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += SameColour(image.pixel(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// A marker filled with the colour at a paint-box place: its inside about 7
// units across, the fill of a 9-unit circle inside its outline.
bool MarkerAt(const QImage& image, QPoint paintBox, const QColor& colour, double ratio)
{
    const QPoint at = Device(paintBox, ratio);
    return std::abs(RunAlongRow(image, at, colour).length - (9 - 2) * ratio) <= ratio + 1;
}

// The check boxes and radio buttons in view at start, in window pixels,
// as far as their panels show them (radioPanel cuts off verticalSweepRadio's last two rows).
struct Control {
    const char* name;
    QRect shown;
};
const Control Indicated[] = {
    {"CB7", {842, 41, 153, 17}},  {"r1", {838, 149, 150, 17}}, {"R2", {838, 165, 150, 15}},
    {"CB1", {842, 181, 153, 17}}, {"CB2", {842, 200, 153, 17}}, {"CB3", {842, 219, 153, 17}},
};
// At 1 the indicators are 14 pixels across and their texts begin 5 pixels
// after them.
constexpr int IndicatorSide = 14;
constexpr int IndicatorToText = 5;

// Device columns and rows of a control's indicator (its ink from the left
// up to the first column without any) and the column its text starts at.
struct IndicatorAndText {
    QRect indicator;
    int textLeft = 0;
};

bool Ink(QRgb pixel)
{
    return !SameColour(pixel, PanelGrey);
}

IndicatorAndText MeasureRow(const QImage& image, const QRect& row, int reach)
{
    const auto inkInColumn = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (Ink(image.pixel(x, y))) {
                return true;
            }
        }
        return false;
    };
    int left = row.left();
    while (left <= row.right() && !inkInColumn(left)) {
        ++left;
    }
    int right = left;
    while (right + 1 <= row.right() && inkInColumn(right + 1)) {
        ++right;
    }
    int text = right + 1;
    while (text <= row.right() && !inkInColumn(text)) {
        ++text;
    }
    // The indicator's rows, followed beyond the control's row.
    const auto inkInRow = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (Ink(image.pixel(x, y))) {
                return true;
            }
        }
        return false;
    };
    int top = row.center().y();
    while (top - 1 >= row.top() - reach && inkInRow(top - 1)) {
        --top;
    }
    int bottom = row.center().y();
    while (bottom + 1 <= row.bottom() + reach && inkInRow(bottom + 1)) {
        ++bottom;
    }
    return {QRect(QPoint(left, top), QPoint(right, bottom)), text};
}

QString Described(const char* name, const IndicatorAndText& measured, const QRect& row)
{
    const QRect& i = measured.indicator;
    return QStringLiteral("%1: indicator %2,%3 %4x%5, text from %6, row %7,%8 %9x%10")
        .arg(QLatin1String(name))
        .arg(i.x())
        .arg(i.y())
        .arg(i.width())
        .arg(i.height())
        .arg(measured.textLeft)
        .arg(row.x())
        .arg(row.y())
        .arg(row.width())
        .arg(row.height());
}
} // namespace

Q_DECLARE_METATYPE(Scale)

// A screen large enough for the window at twice its size.
class TestScaledScreen : public e2e::LessonSuite {
    Q_OBJECT

public:
    TestScaledScreen() : LessonSuite(QSize(2560, 1600)) {}

private slots:
    void windowLaidOutAsAtOne_data() { scaleRows(); }
    void windowLaidOutAsAtOne();
    void pointsGoWhereThePointerIs_data() { scaleRows(); }
    void pointsGoWhereThePointerIs();
    void frameKeepsItsSizeAndMaximisingResets_data() { scaleRows(); }
    void frameKeepsItsSizeAndMaximisingResets();
    void smallScreenGetsASmallerScale_data();
    void smallScreenGetsASmallerScale();

private:
    static void scaleRows();
    bool startAt(const Scale& scale);
    void maximised(bool on) const;
    bool clientBecomes(QSize size);
};

void TestScaledScreen::scaleRows()
{
    QTest::addColumn<Scale>("scale");
    QTest::addRow("Xft.dpi 96") << Scale{96, 1.0, 1.0};
    QTest::addRow("Xft.dpi 144") << Scale{144, 1.0, 1.5};
    QTest::addRow("Xft.dpi 192") << Scale{192, 1.0, 2.0};
    QTest::addRow("QT_SCALE_FACTOR 1.25") << Scale{96, 1.25, 1.25};
    QTest::addRow("QT_SCALE_FACTOR 1.75") << Scale{96, 1.75, 1.75};
}

bool TestScaledScreen::startAt(const Scale& scale)
{
    if (!session_.loadResources(QStringLiteral("Xft.dpi: %1").arg(scale.dpi))) {
        QTest::qFail("xrdb failed (./test installs it)", __FILE__, __LINE__);
        return false;
    }
    QProcessEnvironment environment;
    if (scale.factor != 1.0) {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale.factor));
    }
    return startLesson(environment);
}

// The window's size, where it opens, the indicators of the check boxes and
// radio buttons beside their texts, and nothing of a control that its
// panel cuts off nor of the picture's edge where it does not belong.
void TestScaledScreen::windowLaidOutAsAtOne()
{
    QFETCH(Scale, scale);
    if (!startAt(scale)) {
        return;
    }
    const double ratio = scale.ratio;
    QCOMPARE(window_->clientSize(), Design * ratio);

    const QRect outer = QRect(window_->clientOrigin(), window_->clientSize()).marginsAdded(window_->frameExtents());
    const QPointF offCentre = QRectF(outer).center() - QRectF(QPointF(0, 0), QSizeF(2560, 1600)).center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("the frame's centre is off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));

    const QImage shot = window_->shot();
    for (const Control& control : Indicated) {
        const QRect row = DeviceInside(control.shown, ratio);
        const IndicatorAndText measured = MeasureRow(shot, row, int(std::ceil(3 * ratio)));
        const QRect& indicator = measured.indicator;
        const QString described = Described(control.name, measured, row);
        QVERIFY2(std::abs(indicator.width() - IndicatorSide * ratio) <= ratio + 1, qPrintable(described));
        QVERIFY2(indicator.top() >= row.top() && indicator.bottom() <= row.bottom(), qPrintable(described));
        QVERIFY2(measured.textLeft - indicator.right() - 1 >= (IndicatorToText - 1) * ratio, qPrintable(described));
        QVERIFY2(measured.textLeft < row.right(), qPrintable(described));
    }
    // Below "Verschiebung zeigen": optionCheck4 keeps one row inside optionPanel, where
    // nothing of it shows at 1.
    const QRect belowCB3 = DeviceInside(QRect(842, 236, 20, 7), ratio);
    QCOMPARE(CountOf(shot, belowCB3, PanelGrey), belowCB3.width() * belowCB3.height());
    // The drawing area's top-right corner, where the column controlColumn begins.
    QCOMPARE(CountOf(shot, DeviceInside(QRect(822, 27, 8, 4), ratio), Black), 0);
}

void TestScaledScreen::pointsGoWhereThePointerIs()
{
    QFETCH(Scale, scale);
    if (!startAt(scale)) {
        return;
    }
    const double ratio = scale.ratio;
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

// The frame's bottom-right corner dragged further out: the window comes
// back to its size in device pixels, and the point stays. Maximising and
// restoring lay the window out anew, which takes the point away.
void TestScaledScreen::frameKeepsItsSizeAndMaximisingResets()
{
    QFETCH(Scale, scale);
    if (!startAt(scale)) {
        return;
    }
    const double ratio = scale.ratio;
    window_->click(Device({486, 236}, ratio));
    const auto figure = [ratio](const QImage& shot) {
        return MarkerAt(shot, {486, 236}, Red, ratio) && MarkerAt(shot, {286, 436}, Green, ratio);
    };
    QVERIFY(window_->waitFor(figure));
    const QSize device = window_->clientSize();
    const QMargins frame = window_->frameExtents();
    const QPoint corner(device.width() - 1 + std::max(frame.right(), 1),
                        device.height() - 1 + std::max(frame.bottom(), 1));
    window_->drag(corner, corner + QPoint(60, 48));
    QTest::qWait(300);
    QVERIFY(clientBecomes(device));
    QVERIFY(window_->waitFor(figure));

    maximised(true);
    // The window manager may report the new size before the new place.
    QVERIFY(QTest::qWaitFor(
        [&] {
            window_->locate();
            const QMargins frame = window_->frameExtents();
            return window_->clientSize().grownBy(frame) == QSize(2560, 1600)
                && window_->clientOrigin() == QPoint(frame.left(), frame.top());
        },
        5000));
    // Nothing black along the last device row and column either, which the
    // window's pixels may cover only in part at this size.
    QVERIFY(window_->waitFor([ratio](const QImage& shot) {
        return !MarkerAt(shot, {486, 236}, Red, ratio)
            && CountOf(shot, QRect(0, shot.height() - 1, shot.width(), 1), Black) == 0
            && CountOf(shot, QRect(shot.width() - 1, 0, 1, shot.height()), Black) == 0;
    }));
    maximised(false);
    QVERIFY(clientBecomes(device));
    QVERIFY(window_->waitFor([ratio](const QImage& shot) { return !MarkerAt(shot, {486, 236}, Red, ratio); }));
}

void TestScaledScreen::maximised(bool on) const
{
    session_.run(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"), window_->windowId(), QStringLiteral("-b"),
                  on ? QStringLiteral("add,maximized_vert,maximized_horz")
                     : QStringLiteral("remove,maximized_vert,maximized_horz")});
}

// As long as the window asks for its size back after a frame drag, which a
// busy machine may need.
bool TestScaledScreen::clientBecomes(QSize size)
{
    return QTest::qWaitFor(
        [&] {
            window_->locate();
            return window_->clientSize() == size;
        },
        10000);
}

void TestScaledScreen::smallScreenGetsASmallerScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("client");
    QTest::addRow("1366 x 768 at Xft.dpi 144") << QSize(1366, 768) << 144 << Design;
    QTest::addRow("1680 x 1050 at Xft.dpi 192") << QSize(1680, 1050) << 192 << QSize(1251, 876);
    QTest::addRow("1024 x 700 at Xft.dpi 96, too small all the same") << QSize(1024, 700) << 96 << Design;
}

// Each on a virtual screen of its own size.
void TestScaledScreen::smallScreenGetsASmallerScale()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(QSize, client);
    e2e::XSession session;
    QString error;
    QVERIFY2(session.start(&error, screen), qPrintable(error));
    QVERIFY2(session.loadResources(QStringLiteral("Xft.dpi: %1").arg(dpi)), "xrdb failed (./test installs it)");
    LessonWindow window(session);
    QVERIFY2(window.start(QStringLiteral(PUNKT_EXECUTABLE), &error), qPrintable(error));
    QCOMPARE(window.clientSize(), client);
}

QTEST_GUILESS_MAIN(TestScaledScreen)
#include "tst_e2e_scaled.moc"
