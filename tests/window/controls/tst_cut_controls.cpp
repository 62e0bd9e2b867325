#include "controls/cut_controls_style.h"

#include <QTest>

#include <optional>

using ShownPart = std::optional<QRectF>;
Q_DECLARE_METATYPE(ShownPart)

// Where a panel cuts a control off inside a device pixel, the control keeps
// out of that pixel. Places as the lesson lays out the control column at
// the window's design size: optionPanel at (826, 180), 175 x 59, and radioPanel at
// (826, 141), 175 x 39.
class TestCutControls : public QObject {
    Q_OBJECT

private slots:
    void partShownOnWholeDevicePixels_data();
    void partShownOnWholeDevicePixels();
};

void TestCutControls::partShownOnWholeDevicePixels_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<ShownPart>("expected");
    const QRect cb4(16, 58, 161, 17);
    const QSize p19(175, 59);
    const QPoint p19At(826, 180);
    // The cut below optionCheck4's top row lies at device row 298.75; the window's
    // right edge, which cuts its right end, at 1251.25.
    QTest::addRow("CB4 at 1.25") << cb4 << p19 << p19At << 1.25 << ShownPart(QRectF(0, 0, 158.8, 0.4));
    QTest::addRow("CB4 at 1.5") << cb4 << p19 << p19At << 1.5
                                << ShownPart(QRectF(0, 0, 1501 / 1.5 - 842, 358 / 1.5 - 238));
    QTest::addRow("CB4 at 1.75") << cb4 << p19 << p19At << 1.75
                                 << ShownPart(QRectF(0, 0, 1751 / 1.75 - 842, 418 / 1.75 - 238));
    QTest::addRow("CB4 at 2, every cut between device pixels") << cb4 << p19 << p19At << 2.0 << ShownPart();
    QTest::addRow("R2 at 1.25, its cut between device pixels")
        << QRect(12, 24, 150, 17) << QSize(175, 39) << QPoint(826, 141) << 1.25 << ShownPart(QRectF(0, 0, 150, 15));
    // Its top cut off at window row 3, device row 3.75.
    QTest::addRow("a control reaching above its panel")
        << QRect(10, -5, 20, 20) << QSize(100, 50) << QPoint(3, 3) << 1.25 << ShownPart(QRectF(0, 5.2, 20, 14.8));
    QTest::addRow("CB1 inside its panel") << QRect(16, 1, 153, 17) << p19 << p19At << 1.25 << ShownPart();
    QTest::addRow("CB5 wholly outside") << QRect(16, 77, 161, 17) << p19 << p19At << 1.25 << ShownPart();
}

void TestCutControls::partShownOnWholeDevicePixels()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, parent);
    QFETCH(QPoint, origin);
    QFETCH(double, ratio);
    QFETCH(ShownPart, expected);
    const ShownPart shown = widgets::WholeDevicePixelsShown(geometry, parent, origin, ratio);
    QCOMPARE(shown.has_value(), expected.has_value());
    if (shown) {
        QCOMPARE(*shown, *expected);
    }
}

QTEST_MAIN(TestCutControls)
#include "tst_cut_controls.moc"
