// The keyboard's way through the window: the Tab order of the lesson's
// layout over the controls a learner can see, the radio group's arrows, the
// way out of the coordinate table, and the ring that marks the focus.
#include "app/lesson_window.h"

#include "config/lesson_script.h"
#include "controls/align.h"
#include "controls/focus_mark.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "keyboard/keyboard_reach.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {
// The lesson's script with the number after the line `command` (a panel's
// height) replaced: a script that makes a panel taller.
QStringList ScriptWithHeight(const QString& command, int height)
{
    QStringList script = config::LessonScript();
    const qsizetype at = script.indexOf(command);
    // "#5" is followed by the caption, then the height; "#RX" by the height.
    const qsizetype heightLine = command == QLatin1String("#5") ? at + 2 : at + 1;
    script[heightLine] = QString::number(height);
    return script;
}

bool ShowActive(LessonWindow& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Typed into the focused widget, as a user's keys go (the cell editor once
// the first key opened it).
void Type(const QString& text)
{
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}

// The objectNames the focus visits with `count` presses of the key.
QStringList Walk(int count, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        Press(key, modifiers);
        visited << FocusName();
    }
    return visited;
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QStringList Configured = {QStringLiteral("SpeedButton1"), QStringLiteral("S16"), QStringLiteral("S10"),
                                QStringLiteral("CB7"),          QStringLiteral("Rx1"), QStringLiteral("rx2"),
                                QStringLiteral("D2"),           QStringLiteral("r1"),  QStringLiteral("CB1"),
                                QStringLiteral("CB2"),          QStringLiteral("CB3"), QStringLiteral("PaintBox1")};
} // namespace

class TestKeyboardFocus : public QObject {
    Q_OBJECT

private slots:
    void tabVisitsTheControlsTheLearnerSees_data();
    void tabVisitsTheControlsTheLearnerSees();
    void shiftTabGoesBackTheSameWay();
    void aShownScriptListTakesItsPlaceInTheOrder();
    void aControlCountsWhenItsIndicatorShows_data();
    void aControlCountsWhenItsIndicatorShows();
    void arrowsSelectOnlyShownRadios_data();
    void arrowsSelectOnlyShownRadios();
    void ctrlTabLeavesTheTable_data();
    void ctrlTabLeavesTheTable();
    void tabAndArrowsStayInTheTable_data();
    void tabAndArrowsStayInTheTable();
    void escapeClosesTheEditorWithoutItsText();
    void focusRingShowsAfterTheKeyboardMovedTheFocus();
    void focusMarksStandOutFromTheirGround_data();
    void focusMarksStandOutFromTheirGround();
};

// The hidden script list is made only when asked for; shown, in a title
// bar tall enough to hold it whole, it stands where the lesson's layout put
// it, before the title bar's tool buttons.
void TestKeyboardFocus::aShownScriptListTakesItsPlaceInTheOrder()
{
    LessonWindow window;
    QVERIFY(ShowActive(window));
    QCOMPARE(FocusName(), QStringLiteral("SpeedButton1"));
    widgets::SetHeight(window.titleBar, 110);
    window.scriptListBox()->show();
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("ListBox1"));
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("SpeedButton1"));
}

// From the first control, round the window and back to it; the drawing area
// is last, and a panel that cuts its controls off hides them from Tab.
void TestKeyboardFocus::tabVisitsTheControlsTheLearnerSees_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("cycle");
    QTest::addRow("configured lesson") << config::LessonScript() << Configured;
    QStringList options = Configured;
    options.insert(options.indexOf(QStringLiteral("PaintBox1")), QStringLiteral("CB4"));
    options.insert(options.indexOf(QStringLiteral("PaintBox1")), QStringLiteral("CB5"));
    options.insert(options.indexOf(QStringLiteral("PaintBox1")), QStringLiteral("CB6"));
    QTest::addRow("script makes the option panel taller") << ScriptWithHeight(QStringLiteral("#5"), 120) << options;
}

void TestKeyboardFocus::tabVisitsTheControlsTheLearnerSees()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, cycle);
    LessonWindow window(script);
    QVERIFY(ShowActive(window));
    // The focus starts on the first control, never on the drawing area.
    QCOMPARE(FocusName(), cycle.first());
    QStringList expected = cycle.mid(1);
    expected << cycle.first();
    QCOMPARE(Walk(int(cycle.size()), Qt::Key_Tab), expected);
}

void TestKeyboardFocus::shiftTabGoesBackTheSameWay()
{
    LessonWindow window;
    QVERIFY(ShowActive(window));
    QStringList expected;
    for (auto name = Configured.rbegin(); name != Configured.rend(); ++name) {
        expected << *name;
    }
    QCOMPARE(Walk(int(Configured.size()), Qt::Key_Backtab, Qt::ShiftModifier), expected);
}

// With this lesson's heights: R2 loses two empty pixel rows under its
// indicator and stays; CB4 shows one row and R3 nothing; the second axes
// button lies beyond the title bar until the bar is wider.
void TestKeyboardFocus::aControlCountsWhenItsIndicatorShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<bool>("counts");
    QTest::addRow("R2, bottom rows cut") << "R2" << 39 << true;
    QTest::addRow("R2, indicator cut by a pixel") << "R2" << 38 << false;
    QTest::addRow("R3, below the panel") << "R3" << 39 << false;
    QTest::addRow("R3, panel made taller") << "R3" << 57 << true;
    QTest::addRow("CB3, whole") << "CB3" << 59 << true;
    QTest::addRow("CB4, one row shows") << "CB4" << 59 << false;
    QTest::addRow("CB4, panel made taller") << "CB4" << 75 << true;
    QTest::addRow("D2, whole") << "D2" << 80 << true;
    QTest::addRow("D2, bottom pixel cut") << "D2" << 74 << false;
}

void TestKeyboardFocus::aControlCountsWhenItsIndicatorShows()
{
    QFETCH(QString, name);
    QFETCH(int, panelHeight);
    QFETCH(bool, counts);
    LessonWindow window;
    QVERIFY(ShowActive(window));
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    widgets::SetHeight(control->parentWidget(), panelHeight);
    QCOMPARE(widgets::ShowsWhole(control), counts);
}

// r1 is selected at start; the arrows move the focus and the selection
// among the radio buttons the panel shows.
void TestKeyboardFocus::arrowsSelectOnlyShownRadios_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("selected");
    const QStringList lesson = config::LessonScript();
    QTest::addRow("down") << lesson << QList<int>{Qt::Key_Down} << "R2";
    QTest::addRow("down twice stops at the last shown") << lesson << QList<int>{Qt::Key_Down, Qt::Key_Down} << "R2";
    QTest::addRow("right, then left") << lesson << QList<int>{Qt::Key_Right, Qt::Key_Left} << "r1";
    QTest::addRow("up from the first") << lesson << QList<int>{Qt::Key_Up} << "r1";
    QTest::addRow("taller panel: down twice")
        << ScriptWithHeight(QStringLiteral("#RX"), 60) << QList<int>{Qt::Key_Down, Qt::Key_Down} << "R3";
}

void TestKeyboardFocus::arrowsSelectOnlyShownRadios()
{
    QFETCH(QStringList, script);
    QFETCH(QList<int>, keys);
    QFETCH(QString, selected);
    LessonWindow window(script);
    QVERIFY(ShowActive(window));
    window.horizontalSweepRadio->setFocus(Qt::TabFocusReason);
    for (const int key : keys) {
        Press(key);
    }
    QCOMPARE(FocusName(), selected);
    QStringList checked;
    for (QRadioButton* radio : window.radioPanel->findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            checked << radio->objectName();
        }
    }
    QCOMPARE(checked, QStringList{selected});
}

// Ctrl+Tab is the way out of the table, with or without an open editor,
// whose text stays in its cell without being read back.
void TestKeyboardFocus::ctrlTabLeavesTheTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("landsOn");
    QTest::addRow("forward") << "" << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Tab) << "D3";
    QTest::addRow("backward") << "" << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Backtab)
                              << "PaintBox1";
    QTest::addRow("forward from the editor")
        << "7" << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Tab) << "D3";
    QTest::addRow("backward from the editor")
        << "7" << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Backtab) << "PaintBox1";
}

void TestKeyboardFocus::ctrlTabLeavesTheTable()
{
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    QFETCH(QString, landsOn);
    LessonWindow window;
    QVERIFY(ShowActive(window));
    window.showTableCheck->setChecked(true);
    window.coordinateTable->setFocus(Qt::TabFocusReason);
    window.coordinateTable->setCurrentCell(0, 1); // the x cell of S
    const geometry::PointTable before = window.State.PointTable;
    if (!typed.isEmpty()) {
        Type(typed);
        QVERIFY(window.coordinateTable->openEditor() != nullptr);
    }
    Press(key, modifiers);
    QCOMPARE(FocusName(), landsOn);
    QCOMPARE(window.coordinateTable->openEditor(), nullptr);
    QCOMPARE(window.coordinateTable->cell(1, 1), typed.isEmpty() ? QStringLiteral("0") : typed);
    QCOMPARE(window.State.PointTable, before);
}

// Inside the table the keys that move between cells still do, and walk
// the table a screen reader is told of: a point a row, S, T, A to H and
// the images A' to E', though the screen shows them in three groups side by
// side. Cells as (data row from 0, column).
void TestKeyboardFocus::tabAndArrowsStayInTheTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("from"); // (column, row)
    QTest::addColumn<QPoint>("to");
    const Qt::KeyboardModifiers none;
    const auto row = [](const char* tag, Qt::Key key, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to) {
        QTest::addRow("%s", tag) << int(key) << modifiers << from << to;
    };
    row("tab", Qt::Key_Tab, none, {1, 0}, {2, 0});
    row("shift+tab", Qt::Key_Backtab, Qt::ShiftModifier, {1, 0}, {0, 0});
    row("down", Qt::Key_Down, none, {1, 0}, {1, 1});
    row("right", Qt::Key_Right, none, {1, 0}, {2, 0});
    row("tab from y of S to the row of T", Qt::Key_Tab, none, {2, 0}, {0, 1});
    row("shift+tab from T back to y of S", Qt::Key_Backtab, Qt::ShiftModifier, {0, 1}, {2, 0});
    row("down from C to D", Qt::Key_Down, none, {1, 4}, {4, 0});
    row("up from D to C", Qt::Key_Up, none, {3, 0}, {0, 4});
    row("down from H to the image A'", Qt::Key_Down, none, {5, 4}, {8, 0});
    row("down stops at E'", Qt::Key_Down, none, {7, 4}, {7, 4});
    row("up stops at S", Qt::Key_Up, none, {2, 0}, {2, 0});
    row("right stops at y", Qt::Key_Right, none, {2, 0}, {2, 0});
    row("left stops at the label", Qt::Key_Left, none, {3, 0}, {3, 0});
    row("tab from y of E' round to S", Qt::Key_Tab, none, {8, 4}, {0, 0});
}

void TestKeyboardFocus::tabAndArrowsStayInTheTable()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    LessonWindow window;
    QVERIFY(ShowActive(window));
    window.showTableCheck->setChecked(true);
    window.coordinateTable->setFocus(Qt::TabFocusReason);
    window.coordinateTable->setCurrentCell(from.y(), from.x());
    Press(key, modifiers);
    QCOMPARE(FocusName(), QStringLiteral("SG1"));
    QCOMPARE(QPoint(window.coordinateTable->currentColumn(), window.coordinateTable->currentRow()), to);
}

void TestKeyboardFocus::escapeClosesTheEditorWithoutItsText()
{
    LessonWindow window;
    QVERIFY(ShowActive(window));
    window.showTableCheck->setChecked(true);
    window.coordinateTable->setFocus(Qt::TabFocusReason);
    window.coordinateTable->setCurrentCell(0, 1);
    Type(QStringLiteral("3,5"));
    QVERIFY(window.coordinateTable->openEditor() != nullptr);
    Press(Qt::Key_Escape);
    QCOMPARE(window.coordinateTable->openEditor(), nullptr);
    QCOMPARE(window.coordinateTable->cell(1, 1), QStringLiteral("0"));
    QCOMPARE(FocusName(), QStringLiteral("SG1"));
}

// A click gives no ring, as the style's own marks do not show for the
// mouse; the first Tab shows it, round the control the focus is in.
void TestKeyboardFocus::focusRingShowsAfterTheKeyboardMovedTheFocus()
{
    LessonWindow window;
    QVERIFY(ShowActive(window));
    const auto ringRound = [&window](const QWidget* control) {
        const QImage shot = window.grab().toImage();
        const QPoint corner = control->mapTo(&window, QPoint(-1, -1));
        return shot.pixel(corner) == widgets::FocusMarkColour.rgb();
    };
    QTest::mouseClick(window.secondReflectionCheck, Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("CB2"));
    QVERIFY(!ringRound(window.secondReflectionCheck));
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("CB3"));
    QVERIFY(ringRound(window.translationCheck));
    QVERIFY(!ringRound(window.secondReflectionCheck));
    // The ring goes round the grid while its cell editor has the focus.
    window.showTableCheck->setChecked(true);
    window.coordinateTable->setFocus(Qt::TabFocusReason);
    window.coordinateTable->setCurrentCell(0, 1); // the x cell of S, which takes typing
    Type(QStringLiteral("1"));
    QVERIFY(window.coordinateTable->openEditor() != nullptr);
    QVERIFY(ringRound(window.coordinateTable));
}

// Against what lies around each mark: the panel grey beside the ring of a
// control, the white picture beside the drawing area's ring and cross-hair.
void TestKeyboardFocus::focusMarksStandOutFromTheirGround_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("mark");   // control pixels, or from the keyboard pointer
    QTest::addColumn<QPoint>("ground");
    QTest::addColumn<bool>("fromPointer");
    QTest::addRow("check box ring") << "CB1" << QPoint(-1, 8) << QPoint(-3, 8) << false;
    QTest::addRow("button ring") << "D2" << QPoint(50, -2) << QPoint(50, -3) << false;
    QTest::addRow("tool button ring") << "S16" << QPoint(-2, 24) << QPoint(-3, 24) << false;
    QTest::addRow("drawing area ring") << "PaintBox1" << QPoint(200, 1) << QPoint(200, 2) << false;
    QTest::addRow("cross-hair") << "PaintBox1" << QPoint(5, 0) << QPoint(5, 2) << true;
}

void TestKeyboardFocus::focusMarksStandOutFromTheirGround()
{
    QFETCH(QString, name);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, ground);
    QFETCH(bool, fromPointer);
    LessonWindow window;
    QVERIFY(ShowActive(window));
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Tab round to the control, as a learner does.
    for (int i = 0; i < 20 && FocusName() != name; ++i) {
        Press(Qt::Key_Tab);
    }
    QCOMPARE(FocusName(), name);
    if (fromPointer) {
        mark += window.drawingArea->keyboardPointer();
        ground += window.drawingArea->keyboardPointer();
    }
    const QImage shot = window.grab().toImage();
    const QRgb markPixel = shot.pixel(control->mapTo(&window, mark));
    const QRgb groundPixel = shot.pixel(control->mapTo(&window, ground));
    QCOMPARE(markPixel, widgets::FocusMarkColour.rgb());
    QVERIFY2(Contrast(markPixel, groundPixel) >= 3.0,
             qPrintable(QStringLiteral("contrast %1").arg(Contrast(markPixel, groundPixel))));
}

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboard_focus.moc"
