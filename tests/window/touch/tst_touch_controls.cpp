// The column's controls and the table under a finger: Qt turns a tap on a
// control that takes no touch into a click, and the table's editor asks an
// on-screen keyboard for numbers with the decimal comma.
#include "touch_fixture.h"

#include "controls/panel.h"
#include "controls/spin_button.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace {
// What a control shows of itself, to see a tap change it.
using Look = std::function<QString(LessonWindow&)>;

QString Ticked(const QAbstractButton* button)
{
    return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}
} // namespace

Q_DECLARE_METATYPE(Look)

class TestTouchControls : public QObject {
    Q_OBJECT

private slots:
    void controlsAnswerATap_data();
    void controlsAnswerATap();
    void tapsOpenATableCellForTyping();
};

void TestTouchControls::controlsAnswerATap_data()
{
    QTest::addColumn<QString>("control"); // objectName
    QTest::addColumn<QPoint>("at");       // in the control, from its top left; (0, 0): its centre
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::addRow("the check box 2.Punktspiegelung")
        << "CB2" << QPoint() << Look([](LessonWindow& w) { return Ticked(w.secondReflectionCheck); }) << "off"
        << "on";
    QTest::addRow("the check box Tabelle anzeigen")
        << "CB7" << QPoint() << Look([](LessonWindow& w) {
               return Ticked(w.showTableCheck) + QString::number(w.tablePanel->isVisible());
           }) << "off0" << "on1";
    QTest::addRow("the radio button senkrecht")
        << "R2" << QPoint() << Look([](LessonWindow& w) { return Ticked(w.verticalSweepRadio); }) << "off" << "on";
    QTest::addRow("the tool button Achsen")
        << "SpeedButton1" << QPoint() << Look([](LessonWindow& w) { return QString::number(w.State.AxesOn); })
        << "1" << "0";
    QTest::addRow("the button Simulation")
        << "D2" << QPoint() << Look([](LessonWindow& w) { return QString::number(w.State.SimulationOn); }) << "0"
        << "1";
    QTest::addRow("the upper arrow of Verzögerung")
        << "Rx1" << QPoint(-6, 4) << Look([](LessonWindow& w) { return QString::number(w.delayEdit->value()); })
        << "1" << "2";
    QTest::addRow("the upper arrow of Schrittweite")
        << "rx2" << QPoint(-6, 4)
        << Look([](LessonWindow& w) { return QString::number(w.stepWidthEdit->value()); }) << "1" << "2";
}

// One tap, one click: also the spin arrows, which repeat while held, step once.
void TestTouchControls::controlsAnswerATap()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(Look, look);
    QFETCH(QString, before);
    QFETCH(QString, after);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QVERIFY(widget->isVisible());
    QCOMPARE(look(window), before);
    const QPoint where = at.isNull() ? widget->rect().center()
                                     : QPoint(at.x() < 0 ? widget->width() + at.x() : at.x(),
                                              at.y() < 0 ? widget->height() + at.y() : at.y());
    Tap(widget, where);
    QCOMPARE(look(window), after);
    QTest::qWait(widgets::SpinButton::RepeatDelayMs + 200);
    QCOMPARE(look(window), after);
}

// A tap on a cell makes it current, a second tap opens its editor; the
// editor, like the grid, asks for a number pad that has the comma.
void TestTouchControls::tapsOpenATableCellForTyping()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    Tap(window.showTableCheck, window.showTableCheck->rect().center());
    QVERIFY(window.coordinateTable->isVisible());
    QWidget* cells = window.coordinateTable->viewport();
    const QRect cell = window.coordinateTable->visualRect(window.coordinateTable->model()->index(0, 1));
    Tap(cells, cell.center());
    QCOMPARE(window.coordinateTable->currentIndex().column(), 1);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Tap(cells, cell.center());
    QTRY_VERIFY(window.coordinateTable->openEditor() != nullptr);

    const auto* editor = qobject_cast<QLineEdit*>(window.coordinateTable->openEditor());
    QVERIFY(editor != nullptr);
    for (const QWidget* asking : {static_cast<const QWidget*>(window.coordinateTable),
                                  static_cast<const QWidget*>(editor)}) {
        const auto hints = Qt::InputMethodHints(asking->inputMethodQuery(Qt::ImHints).toInt());
        QVERIFY(hints.testFlag(Qt::ImhFormattedNumbersOnly));
        QVERIFY(!hints.testFlag(Qt::ImhDigitsOnly));
    }
    QTest::keyClicks(window.coordinateTable->openEditor(), QStringLiteral("-1,5"));
    QTest::keyClick(window.coordinateTable->openEditor(), Qt::Key_Tab);
    QCOMPARE(window.coordinateTable->cell(1, 1), QStringLiteral("-1,5"));
}

// The column lies beyond the offscreen platform's screen of 800 x 600,
// where Qt finds no window for a touch point: a screen that holds the window.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_LARGE_SCREEN);
    QApplication application(argc, argv);
    TestTouchControls test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_touch_controls.moc"
