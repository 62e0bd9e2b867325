// A pen on the drawing area of the real window, through tablet events,
// and the mouse events that a system or Qt makes of a touch or a pen.
#include "touch_fixture.h"

#include "controls/paint_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabletEvent>

namespace {
// The pointer type belongs to the device, not to the event, so tip and eraser need a device each,
// with ids 2 and 3. Both are made at the first call and kept for the whole run; a type other than
// Eraser gets the pen.
QPointingDevice* Pen(QPointingDevice::PointerType type)
{
    static QPointingDevice* const pen = new QPointingDevice(
        QStringLiteral("pen"), 2, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    static QPointingDevice* const eraser = new QPointingDevice(
        QStringLiteral("eraser"), 3, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return type == QPointingDevice::PointerType::Eraser ? eraser : pen;
}

// Hands the event straight to the box and returns once it is handled, so the caller can check the
// outcome at once. `button` is the one that changed, `buttons` those held after the change.
// Without tablet events in Qt it does nothing, which is why the test that uses it skips itself
// then.
void SendPen(QWidget* box, QEvent::Type type, QPointingDevice::PointerType pointer, QPoint at,
             Qt::MouseButton button, Qt::MouseButtons buttons)
{
#if QT_CONFIG(tabletevent)
    QTabletEvent event(type, Pen(pointer), QPointF(at), QPointF(box->mapToGlobal(at)), 0.5, 0, 0, 0, 0, 0, {},
                       button, buttons);
    QApplication::sendEvent(box, &event);
#else
    Q_UNUSED(box) Q_UNUSED(type) Q_UNUSED(pointer) Q_UNUSED(at) Q_UNUSED(button) Q_UNUSED(buttons)
#endif
}
} // namespace

class TestPen : public QObject {
    Q_OBJECT

private slots:
    void penActsAsTheMouse_data();
    void penActsAsTheMouse();
    void mouseMadeOfATouchDoesNotActTwice_data();
    void mouseMadeOfATouchDoesNotActTwice();
};

void TestPen::penActsAsTheMouse_data()
{
    QTest::addColumn<int>("pointer"); // QPointingDevice::PointerType
    QTest::addColumn<int>("button");  // the button the press reports
    QTest::addColumn<int>("buttons"); // the buttons held with it
    QTest::addColumn<bool>("onA");    // else on empty ground
    QTest::addColumn<QPoint>("offset"); // from A
    QTest::addColumn<int>("points");  // points after the press and release
    const int pen = int(QPointingDevice::PointerType::Pen);
    const int eraser = int(QPointingDevice::PointerType::Eraser);
    const int left = int(Qt::LeftButton);
    const int right = int(Qt::RightButton);
    // One point, A, is there beforehand: 2 means that the pen added a point, 1 that the count
    // stayed, 0 that A was deleted.
    QTest::addRow("the tip on empty ground adds") << pen << left << left << false << QPoint() << 2;
    // With the next row this brackets the pen's reach: an offset of (1, 1) still hits A, one of 5
    // pixels no longer does.
    QTest::addRow("the tip 5 pixels beside A adds, as the mouse") << pen << left << left << true << QPoint(5, 0) << 2;
    QTest::addRow("the tip on A picks it only") << pen << left << left << true << QPoint(1, 1) << 1;
    QTest::addRow("the barrel button on A deletes it") << pen << right << right << true << QPoint() << 0;
    // The press reports the left button, as a plain tip does; only the held buttons tell that A is
    // to go.
    QTest::addRow("the tip with a middle barrel button held deletes A")
        << pen << left << int(Qt::LeftButton | Qt::MiddleButton) << true << QPoint() << 0;
    QTest::addRow("a middle barrel button alone deletes A") << pen << int(Qt::MiddleButton)
                                                            << int(Qt::MiddleButton) << true << QPoint() << 0;
    // Same buttons as the tip's, so the pointer type alone makes the difference.
    QTest::addRow("the eraser on A deletes it") << eraser << left << left << true << QPoint() << 0;
    QTest::addRow("the barrel button on empty ground does nothing") << pen << right << right << false << QPoint()
                                                                    << 1;
}

void TestPen::penActsAsTheMouse()
{
#if !QT_CONFIG(tabletevent)
    QSKIP("This Qt has no tablet events: the system gives a pen to the program as the mouse");
#endif
    QFETCH(int, pointer);
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(bool, onA);
    QFETCH(QPoint, offset);
    QFETCH(int, points);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    // A is placed with the mouse at (40, 60), so the setup does not depend on the pen handling
    // under test.
    PlacePoints(window, 1);
    const QPoint at = onA ? DrawnAt(window, 1) + offset : QPoint(600, 100);
    const auto type = QPointingDevice::PointerType(pointer);
    SendPen(window.drawingArea, QEvent::TabletPress, type, at, Qt::MouseButton(button), Qt::MouseButtons(buttons));
    SendPen(window.drawingArea, QEvent::TabletRelease, type, at, Qt::MouseButton(button), Qt::NoButton);
    QCOMPARE(window.State.PointCount, points);
    // The count would not reveal a drag left running after the release, as could follow from
    // picking A.
    QVERIFY(!window.State.Dragging);
}

void TestPen::mouseMadeOfATouchDoesNotActTwice_data()
{
    QTest::addColumn<bool>("touchedBefore");
    QTest::addColumn<int>("source"); // Qt::MouseEventSource
    QTest::addColumn<int>("points"); // after a made-up click on empty ground
    // The tap before the click adds a point itself. After a touch, 1 therefore means that the
    // click was dropped and 2 that it counted; in the last row, which has no tap, 1 means that it
    // counted.
    QTest::addRow("made by Qt after a touch") << true << int(Qt::MouseEventSynthesizedByQt) << 1;
    QTest::addRow("made by the system after a touch") << true << int(Qt::MouseEventSynthesizedBySystem) << 1;
    QTest::addRow("the mouse's own after a touch") << true << int(Qt::MouseEventNotSynthesized) << 2;
    QTest::addRow("made by the system, before any touch") << false << int(Qt::MouseEventSynthesizedBySystem) << 1;
}

// Once the box has had a touch, the mouse events that a system or Qt makes
// of it are dropped; before, they are all a platform gives, and count.
void TestPen::mouseMadeOfATouchDoesNotActTwice()
{
    QFETCH(bool, touchedBefore);
    QFETCH(int, source);
    QFETCH(int, points);
    // A new window for each row: the last row expects a box without a touch although the rows
    // before it have tapped theirs.
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    if (touchedBefore) {
        Tap(window.drawingArea, EmptyGround(0));
    }
    // Well away from the tap at (40, 60), so a click that counts adds a second point instead of
    // picking the first.
    const QPointF at(600, 100);
    const QPointF global = window.drawingArea->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {},
                          Qt::MouseEventSource(source));
        QApplication::sendEvent(window.drawingArea, &event);
    }
    QCOMPARE(window.State.PointCount, points);
}

// A screen that holds the whole window, as the offscreen platform's screen
// of 800 x 600 does not.
int main(int argc, char** argv)
{
    // Must come before the application is constructed, since Qt picks its platform there;
    // QTEST_MAIN would leave no place for it. The macro has to be a string literal to join the
    // text before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_LARGE_SCREEN);
    QApplication application(argc, argv);
    TestPen test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pen.moc"
