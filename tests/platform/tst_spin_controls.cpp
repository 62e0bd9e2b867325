/*
 * Drives a SpinEdit and a SpinButton with simulated keys, mouse presses and direct steps, and
 * checks the value or held part along with the number of signals sent. The tests build their own
 * controls, so no state passes from one to the next.
 */
#include "platform/spin_button.h"
#include "platform/spin_edit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using platform::SpinButton;
using platform::SpinEdit;

class TestSpinControls : public QObject {
    Q_OBJECT

private slots:
    void spinEditTakesNoTypedDigits();
    void spinEditStepsWithinItsRange();
    void spinButtonTellsTheHeldPart_data();
    void spinButtonTellsTheHeldPart();
    void spinButtonRepeatsWhileHeld();
};

void TestSpinControls::spinEditTakesNoTypedDigits()
{
    // The value starts at 1 and 25 lies within 1 to 50, so the range cannot be what turns the
    // digits away.
    SpinEdit edit(1, 50, 1);
    edit.show();
    QSignalSpy changed(&edit, &SpinEdit::changed);
    QTest::keyClicks(&edit, "25");
    QCOMPARE(edit.value(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestSpinControls::spinEditStepsWithinItsRange()
{
    SpinEdit edit(0, 20, 1);
    edit.show();
    QSignalSpy changed(&edit, &SpinEdit::changed);
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.value(), 2);
    QCOMPARE(changed.count(), 1);
    // From 2, a step of -5 stops at the lower bound 0 and still counts as a change. The next step
    // starts at 0, moves nothing and sends nothing, so the count ends at 2.
    edit.stepBy(-5);
    QCOMPARE(edit.value(), 0);
    edit.stepBy(-1);
    QCOMPARE(edit.value(), 0);
    QCOMPARE(changed.count(), 2);
}

void TestSpinControls::spinButtonTellsTheHeldPart_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("top");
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
    // The held part is read while the signal is being handled, because after the release it is
    // None again.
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
    QTRY_VERIFY_WITH_TIMEOUT(top.count() >= 3, 2000);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 3));
    const int afterRelease = top.count();
    // Three repeat intervals give a timer that is still running time to fire, which would raise
    // the count.
    QTest::qWait(3 * SpinButton::RepeatIntervalMs);
    QCOMPARE(top.count(), afterRelease);
}

QTEST_MAIN(TestSpinControls)
#include "tst_spin_controls.moc"
