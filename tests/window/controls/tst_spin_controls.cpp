/*
 * Drives the spin edit and the spin button with generated key, mouse and wheel events and checks
 * values, held parts and signal counts. The stepping test reads its events as strings from the
 * data rows, and Send turns each string into one input on the edit before the final value and the
 * number of changed signals are compared. The button tests press and release separately, because
 * what happens between the two is what they check.
 */
#include "controls/spin_button.h"
#include "controls/spin_edit.h"

#include <QHash>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

using widgets::SpinButton;
using widgets::SpinEdit;

namespace {
// "Up", "Down", "PageUp", "PageDown" are keys; "ArrowUp" and "ArrowDown"
// click the spin edit's arrows; "Wheel:d" and "CtrlWheel:d" turn the wheel
// by d eighths of a degree (120 is one notch).
void Send(SpinEdit& edit, const QString& event)
{
    static const QHash<QString, Qt::Key> keys{
        {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
    if (keys.contains(event)) {
        QTest::keyClick(&edit, keys[event]);
    } else if (event.startsWith(QLatin1String("Arrow"))) {
        // The arrows are not widgets of their own, so their place has to be asked of the style.
        // The option repeats the edit's symbols and frame, since both can shift the arrows; if it
        // differed from what the edit uses, the click could land beside the arrow.
        QStyleOptionSpinBox option;
        option.initFrom(&edit);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = edit.buttonSymbols();
        option.frame = edit.hasFrame();
        const bool up = event == QLatin1String("ArrowUp");
        const QRect rect = edit.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &edit);
        QTest::mouseClick(&edit, Qt::LeftButton, {}, rect.center());
    } else {
        // What is neither a key name nor an arrow must have the form name:number, as parts[1] is
        // read unchecked. "CtrlWheel:-120" gives Ctrl and a turn of -120.
        const QStringList parts = event.split(QLatin1Char(':'));
        const Qt::KeyboardModifiers modifiers =
            parts[0] == QLatin1String("CtrlWheel") ? Qt::ControlModifier : Qt::NoModifier;
        const QPointF at(edit.width() / 2.0, edit.height() / 2.0);
        // Only the vertical angle is filled in; the pixel delta stays empty, as with an ordinary
        // notched wheel.
        QWheelEvent wheel(at, edit.mapToGlobal(at), QPoint(), QPoint(0, parts[1].toInt()), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the edit has handled the wheel when Send returns.
        QCoreApplication::sendEvent(&edit, &wheel);
    }
}
} // namespace

class TestSpinControls : public QObject {
    Q_OBJECT

private slots:
    void spinEditTakesNoTypedDigits();
    void spinEditStepsOneAtATime_data();
    void spinEditStepsOneAtATime();
    void spinButtonTellsTheHeldPart_data();
    void spinButtonTellsTheHeldPart();
    void spinButtonRepeatsWhileHeld();
};

void TestSpinControls::spinEditTakesNoTypedDigits()
{
    // 25 lies inside 1..50, so the range cannot be the reason if the digits leave the value at 1.
    SpinEdit edit(1, 50, 1);
    edit.show();
    QSignalSpy changed(&edit, &SpinEdit::changed);
    QTest::keyClicks(&edit, "25");
    QCOMPARE(edit.value(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestSpinControls::spinEditStepsOneAtATime_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");
    QTest::addRow("Up") << 0 << 20 << 1 << QStringList{"Up"} << 2 << 1;
    QTest::addRow("Down") << 0 << 20 << 1 << QStringList{"Down"} << 0 << 1;
    QTest::addRow("upper arrow") << 0 << 20 << 1 << QStringList{"ArrowUp"} << 2 << 1;
    QTest::addRow("lower arrow") << 1 << 50 << 7 << QStringList{"ArrowDown"} << 6 << 1;
    QTest::addRow("Page Up") << 0 << 20 << 1 << QStringList{"PageUp"} << 2 << 1;
    QTest::addRow("Page Down") << 1 << 50 << 15 << QStringList{"PageDown"} << 14 << 1;
    QTest::addRow("wheel, one notch up") << 0 << 20 << 1 << QStringList{"Wheel:120"} << 2 << 1;
    QTest::addRow("wheel, one notch down") << 1 << 50 << 15 << QStringList{"Wheel:-120"} << 14 << 1;
    // One event of 360 is three notches, yet it counts as a single step: 15 to 16, with one
    // signal.
    QTest::addRow("wheel, three notches at once") << 1 << 50 << 15 << QStringList{"Wheel:360"} << 16 << 1;
    // Ctrl makes a stock Qt spin box take bigger wheel steps; here the step must stay 1.
    QTest::addRow("wheel with Ctrl") << 1 << 50 << 15 << QStringList{"CtrlWheel:-120"} << 14 << 1;
    QTest::addRow("three Page Ups") << 0 << 20 << 1 << QStringList{"PageUp", "PageUp", "PageUp"} << 4 << 3;
    // At the limit the value cannot move, so three events give no signal.
    QTest::addRow("Up at the top") << 1 << 50 << 50 << QStringList{"Up", "PageUp", "Wheel:120"} << 50 << 0;
    QTest::addRow("Down at the bottom") << 0 << 20 << 0 << QStringList{"Down", "PageDown", "Wheel:-120"} << 0 << 0;
    // The first Page Down goes from 2 to 1, the second finds the minimum: two events, one signal.
    QTest::addRow("Page Down one above the bottom") << 1 << 50 << 2 << QStringList{"PageDown", "PageDown"} << 1 << 1;
}

void TestSpinControls::spinEditStepsOneAtATime()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QStringList, events);
    QFETCH(int, value);
    QFETCH(int, changes);
    SpinEdit edit(minimum, maximum, start);
    edit.resize(40, 19);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The spy is attached after construction, so setting the start value is not counted.
    QSignalSpy changed(&edit, &SpinEdit::changed);
    for (const QString& event : events) {
        Send(edit, event);
    }
    QCOMPARE(edit.value(), value);
    QCOMPARE(changed.count(), changes);
}

void TestSpinControls::spinButtonTellsTheHeldPart_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("top");
    // The button is 20 pixels high, so 3 and 16 lie well to either side of its middle.
    QTest::addRow("upper half") << 3 << true;
    QTest::addRow("lower half") << 16 << false;
}

void TestSpinControls::spinButtonTellsTheHeldPart()
{
    QFETCH(int, y);
    QFETCH(bool, top);
    SpinButton button;
    button.resize(20, 20);
    button.show();
    SpinButton::Part seen = SpinButton::Part::None;
    int events = 0;
    // The held part is read inside the signal, because after the release it is None again and
    // could no longer tell which half was pressed.
    auto record = [&] {
        seen = button.heldPart();
        ++events;
    };
    connect(&button, &SpinButton::topClick, this, record);
    connect(&button, &SpinButton::bottomClick, this, record);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, y));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, y));
    QCOMPARE(events, 1);
    QCOMPARE(seen, top ? SpinButton::Part::Top : SpinButton::Part::Bottom);
    QCOMPARE(button.heldPart(), SpinButton::Part::None);
}

void TestSpinControls::spinButtonRepeatsWhileHeld()
{
    SpinButton button;
    button.resize(20, 20);
    button.show();
    QSignalSpy top(&button, &SpinButton::topClick);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 3));
    // One press and no release: further clicks can come only from the button's own repeat, which
    // needs the event loop that this macro keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(top.count() >= 3, 2000);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 3));
    // More than three clicks may have arrived by now, so the count is taken afresh after the
    // release.
    const int afterRelease = top.count();
    // Waiting three intervals gives a repeat that outlived the release time to show itself.
    QTest::qWait(3 * SpinButton::RepeatIntervalMs);
    QCOMPARE(top.count(), afterRelease);
}

QTEST_MAIN(TestSpinControls)
#include "tst_spin_controls.moc"
