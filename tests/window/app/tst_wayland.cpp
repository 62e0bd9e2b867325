// The lesson window as a native Wayland client (run by with_weston.sh on a
// headless weston, whose output scales by PUNKT_OUTPUT_SCALE). The
// compositor decides the sizes here and ends the connection, and with it
// this test, of a client that takes a size against the state it was
// granted.
#include "app/lesson_window.h"

#include "controls/panel.h"
#include "controls/timer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {
const QSize Design(1001, 701);

void PlacePoint(LessonWindow& window, QPoint at)
{
    window.pressOnDrawingArea(Qt::LeftButton, at.x(), at.y());
    window.releaseOnDrawingArea(Qt::LeftButton, at.x(), at.y());
}
} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherSizesComeBackAndKeepTheFigure_data();
    void otherSizesComeBackAndKeepTheFigure();
    void maximisingAndRestoringResetTheFigure();
    void drawnAtTheOutputsScale();
    void comesBackFromMinimised();

private:
    std::unique_ptr<LessonWindow> window_;
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::init()
{
    window_ = std::make_unique<LessonWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->size(), Design);
    PlacePoint(*window_, QPoint(486, 236));
    PlacePoint(*window_, QPoint(586, 186));
}

void TestWayland::cleanup()
{
    window_.reset();
}

void TestWayland::otherSizesComeBackAndKeepTheFigure_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addRow("the program asks for a size") << false;
    QTest::addRow("full screen") << true;
}

void TestWayland::otherSizesComeBackAndKeepTheFigure()
{
    QFETCH(bool, fullScreen);
    window_->startOrStopSimulation(); // the animation runs
    if (fullScreen) {
        window_->showFullScreen();
    } else {
        window_->resize(1200, 800);
    }
    QTest::qWait(300);
    QTRY_COMPARE(window_->size(), Design);
    QCOMPARE(window_->drawingPanel->size(), QSize(826, 672));
    QCOMPARE(window_->State.PointCount, 2);
    QVERIFY(window_->animationTimer->isActive());
}

void TestWayland::maximisingAndRestoringResetTheFigure()
{
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized() && window_->width() > Design.width());
    QCOMPARE(window_->drawingPanel->size(), window_->size() - QSize(175, 29));
    QCOMPARE(window_->State.PointCount, 0);
    PlacePoint(*window_, QPoint(486, 236));
    window_->showNormal();
    QTRY_COMPARE(window_->size(), Design);
    QCOMPARE(window_->drawingPanel->size(), QSize(826, 672));
    QCOMPARE(window_->State.PointCount, 0);
    QTest::qWait(300); // a size taken too early would end the connection now
    QCOMPARE(window_->size(), Design);
}

// The window keeps its size in its own pixels; the picture and the window
// are drawn with the output's device pixels.
void TestWayland::drawnAtTheOutputsScale()
{
    const int scale = std::max(1, qEnvironmentVariableIntValue("PUNKT_OUTPUT_SCALE"));
    QCOMPARE(window_->devicePixelRatioF(), double(scale));
    QCOMPARE(window_->backBuffer().size(), QSize(826, 672) * scale);
    QCOMPARE(window_->backBuffer().devicePixelRatio(), double(scale));
    QCOMPARE(window_->grab().size(), Design * scale);
}

// Qt's own title bar has a minimise button that no window flag takes away,
// and the compositor may have no task bar to bring the window back from.
void TestWayland::comesBackFromMinimised()
{
    QSignalSpy visible(window_->windowHandle(), &QWindow::visibleChanged);
    window_->windowHandle()->setWindowState(Qt::WindowMinimized); // as the button does
    QTRY_COMPARE(visible.size(), 2); // hidden and shown anew to the compositor
    QCOMPARE(visible.last().first().toBool(), true);
    QVERIFY(!window_->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->size(), Design);
    QCOMPARE(window_->State.PointCount, 2);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
