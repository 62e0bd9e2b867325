// Undo and redo of the learner's figure in the real window, and the picture
// copied to the clipboard, with real key and mouse events. Each state of a
// sequence of actions is kept as the window shows it (the back buffer, the
// table, the points a screen reader hears), and every undo and redo must
// bring back exactly the state it goes to.
#define QTEST_QPA_MOUSE_HANDLING

#include "../accessibility_probe.h"
#include "table_window_fixture.h"
#include "window_fixture.h"

#include "accessibility/picture_accessible.h"
#include "controls/spin_edit.h"
#include "controls/timer.h"
#include "table/number_text.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using table_test::Act;
using table_test::ClickCell;
using table_test::ClickCheckBox;
using table_test::Prepare;

namespace {
// What the window shows of the figure.
struct Seen {
    QImage picture;
    QStringList cells;  // the data rows, row by row
    QStringList points; // "name @ x,y" as a screen reader hears them
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen SeenIn(const LessonWindow& window)
{
    Seen seen;
    seen.picture = window.backBuffer().copy();
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col <= 8; ++col) {
            seen.cells << window.coordinateTable->cell(col, row);
        }
    }
    for (const widgets::PictureItem& item : widgets::PictureContentsOf(window.drawingArea).items) {
        seen.points << QStringLiteral("%1 @ %2,%3").arg(item.name).arg(item.at.x()).arg(item.at.y());
    }
    return seen;
}

QPoint PointOf(const QString& text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return {xy.value(0).toInt(), xy.value(1).toInt()};
}

// A key as a person presses it: to the widget with the focus.
void Key(LessonWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
}

// The drawing area's keyboard pointer at a place, with the focus there.
void PointerAt(LessonWindow& window, QPoint at)
{
    window.drawingArea->setFocus(Qt::TabFocusReason);
    window.drawingArea->moveKeyboardPointer(at);
}

void Drag(LessonWindow& window, QPoint from, QPoint to)
{
    widgets::PaintBox* box = window.drawingArea;
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(box, from + (to - from) * i / 4);
    }
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
}

bool Maximise(LessonWindow& window, bool maximised)
{
    window.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    const bool laidOut = QTest::qWaitFor([&] {
        return maximised ? window.width() > LessonWindow::DesignWidth
                         : window.size() == QSize(LessonWindow::DesignWidth, LessonWindow::DesignHeight);
    });
    QCoreApplication::processEvents();
    return laidOut;
}

void Ticks(LessonWindow& window, int count)
{
    for (int i = 0; i < count; ++i) {
        emit window.animationTimer->tick();
    }
}

// One of the learner's actions (see stepsGoBackAndForth_data).
void Perform(LessonWindow& window, const QString& action)
{
    const QStringList words = action.split(QLatin1Char(' '));
    const QString& what = words[0];
    widgets::PaintBox* box = window.drawingArea;
    if (what == "add") {
        QTest::mouseClick(box, Qt::LeftButton, {}, PointOf(words[1]));
    } else if (what == "right") {
        QTest::mouseClick(box, Qt::RightButton, {}, PointOf(words[1]));
    } else if (what == "drag") {
        Drag(window, PointOf(words[1]), PointOf(words[2]));
    } else if (what == "press") {
        QTest::mousePress(box, Qt::LeftButton, {}, PointOf(words[1]));
    } else if (what == "move") {
        QTest::mouseMove(box, PointOf(words[1]));
    } else if (what == "release") {
        QTest::mouseRelease(box, Qt::LeftButton, {}, PointOf(words[1]));
    } else if (what == "space" || what == "delete") {
        PointerAt(window, PointOf(words[1]));
        Key(window, what == "space" ? Qt::Key_Space : Qt::Key_Delete);
    } else if (what == "carry") {
        PointerAt(window, PointOf(words[1]));
        Key(window, Qt::Key_Space);
        for (int i = 0; i < words[2].toInt(); ++i) {
            Key(window, Qt::Key_Right);
        }
        Key(window, Qt::Key_Space);
    } else if (what == "cell") {
        const QPoint cell = PointOf(words[1]);
        ClickCell(window, cell.x(), cell.y());
        Act(window, {words.mid(2).join(QLatin1Char(' ')), "<Tab>"});
    } else if (what == "click") {
        const QPoint cell = PointOf(words[1]);
        ClickCell(window, cell.x(), cell.y());
    } else if (what == "maximise" || what == "restore") {
        QVERIFY(Maximise(window, what == "maximise"));
    } else if (what == "sweep" || what == "run") {
        window.simulationButton->click();
        Ticks(window, words[1].toInt());
        if (what == "sweep") {
            window.simulationButton->click();
        }
    } else if (what == "view") {
        for (int i = 0; i < 2; ++i) {
            window.axesButton->click();
            window.secondReflectionCheck->click();
        }
    } else {
        QFAIL(qPrintable("no such action: " + action));
    }
}

// The figure of `expected` typed into the table of a second window laid
// out as this one is: the same world coordinates, drawn as the lesson
// draws them there.
Seen AsTypedIntoAnotherWindow(const LessonWindow& window, const Seen& expected)
{
    LessonWindow other;
    if (!table_test::ShowActive(other)) {
        return {};
    }
    if (window.tablePanel->isVisible()) {
        ClickCheckBox(other.showTableCheck);
    }
    if (window.isMaximized() && !Maximise(other, true)) {
        return {};
    }
    for (int row = 1; row <= 5; ++row) {
        for (int col : {1, 2, 4, 5}) {
            other.coordinateTable->setCell(col, row, expected.cells[(row - 1) * 9 + col]);
        }
    }
    other.readTableBack();
    return SeenIn(other);
}
} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void stepsGoBackAndForth_data();
    void stepsGoBackAndForth();
    void aFigureFromALargerWindowIsKeptInside();
    void undoAndRedoAreToldInWords();
    void keysInTextFields_data();
    void keysInTextFields();
    void copiedPictureIsTheDrawingAreasPicture_data();
    void copiedPictureIsTheDrawingAreasPicture();
};

// Every action that is not an undo, a redo or a check makes the next state,
// counted from 1 (0 is the start). "undo k", "redo k" (Ctrl+Y) and "redo2 k"
// (Ctrl+Shift+Z) must bring back state k as it was, "same k" checks that
// state k shows without a key; "~k" in place of k expects the figure of
// state k at its world coordinates in a window of another size. Places are
// paint-box pixels at the design size: S at (386, 336), world units of 50
// pixels. A row shows the table first, where it says so.
void TestHistory::stepsGoBackAndForth_data()
{
    QTest::addColumn<bool>("tableShown");
    QTest::addColumn<QStringList>("actions");
    QTest::addRow("points added by clicks")
        << false
        << QStringList{"add 436,286", "add 486,236", "undo 1", "undo 0", "undo 0", "redo 1", "redo2 2", "redo 2"};
    QStringList nine;
    for (int i = 0; i < 9; ++i) {
        nine << QStringLiteral("add %1,%2").arg(60 + 40 * i).arg(80 + 20 * (i % 2));
    }
    QTest::addRow("a ninth point is refused and no step") << false << nine + QStringList{"undo 7", "redo 8"};
    QTest::addRow("a drag of S and of a point by the mouse, one step each")
        << false
        << QStringList{"add 436,286", "drag 386,336 436,386", "drag 436,286 300,200", "undo 2", "undo 1", "undo 0",
                       "redo 1", "redo 2", "redo 3"};
    QTest::addRow("a pick without a move is no step")
        << false << QStringList{"add 436,286", "drag 436,286 436,286", "undo 0"};
    QTest::addRow("Space adds and carries, Delete deletes")
        << false
        << QStringList{"space 436,286", "space 486,236", "carry 386,336 3", "delete 486,236", "undo 3", "undo 2",
                       "undo 1", "redo 2", "redo 3", "redo 4"};
    QTest::addRow("a right click deletes; undo brings the point back with its letter")
        << false
        << QStringList{"add 436,286", "add 486,236", "add 536,186", "right 486,236", "undo 3", "redo 4", "undo 3"};
    QTest::addRow("values typed into the table")
        << true << QStringList{"add 436,286", "cell 1,1 1,5", "cell 2,3 -2", "undo 2", "undo 1", "redo 2", "redo 3"};
    QTest::addRow("clicks around the table are no steps")
        << true << QStringList{"add 436,286", "click 1,1", "click 4,2", "undo 0"};
    QTest::addRow("maximised by mistake, and restored")
        << false
        << QStringList{"add 436,286", "add 486,236", "maximise", "undo ~2", "restore", "undo 2",
                       "redo 4",      "undo 2",      "undo 1",   "undo 0",  "redo 1",  "redo 2"};
    QTest::addRow("maximised with the table shown") << true << QStringList{"add 436,286", "maximise", "undo ~1"};
    QTest::addRow("maximised and restored with the start figure: no steps")
        << false << QStringList{"maximise", "undo 1", "add 300,300", "undo 1", "restore", "undo 3", "redo ~2"};
    QTest::addRow("what could be redone outlives a reset that changed nothing")
        << false << QStringList{"add 436,286", "undo 0", "maximise", "redo ~1", "undo 2"};
    QTest::addRow("a sweep of S is one step") << false << QStringList{"add 436,286", "sweep 40", "undo 1", "redo 2"};
    QTest::addRow("undo in a run stops it and undoes it")
        << false << QStringList{"add 436,286", "run 25", "undo 1", "redo 2", "undo 1"};
    QTest::addRow("undo in a drag ends it and undoes it")
        << false
        << QStringList{"add 436,286", "press 386,336", "move 420,350", "move 450,360", "undo 1", "move 500,400",
                       "release 500,400", "same 1", "redo 4"};
    QTest::addRow("view switches are no steps") << false << QStringList{"add 436,286", "view", "undo 0", "redo 1"};
    QTest::addRow("a new change drops what could be redone")
        << false
        << QStringList{"add 436,286", "add 486,236", "undo 1", "add 536,186", "redo 3", "undo 1", "undo 0"};
}

void TestHistory::stepsGoBackAndForth()
{
    QFETCH(bool, tableShown);
    QFETCH(QStringList, actions);
    LessonWindow window;
    QVERIFY(table_test::ShowActive(window));
    if (tableShown) {
        ClickCheckBox(window.showTableCheck);
    }
    QList<Seen> states{SeenIn(window)};
    for (const QString& action : actions) {
        const QStringList words = action.split(QLatin1Char(' '));
        const bool undo = words[0] == "undo";
        const bool redo = words[0] == "redo" || words[0] == "redo2";
        if (!undo && !redo && words[0] != "same") {
            Perform(window, action);
            if (QTest::currentTestFailed()) {
                return;
            }
            states << SeenIn(window);
            continue;
        }
        if (undo) {
            Key(window, Qt::Key_Z, Qt::ControlModifier);
        } else if (redo) {
            Key(window, words[0] == "redo" ? Qt::Key_Y : Qt::Key_Z,
                words[0] == "redo" ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        }
        QVERIFY2(!window.State.Dragging && !window.State.SimulationOn, qPrintable(action));
        QCOMPARE(window.simulationButton->text(), QStringLiteral("Simulation"));
        const bool elsewhere = words[1].startsWith(QLatin1Char('~'));
        const Seen& expected = states.at(words[1].mid(elsewhere ? 1 : 0).toInt());
        const Seen now = SeenIn(window);
        QVERIFY2(now.cells == expected.cells, qPrintable(action));
        if (elsewhere) {
            QVERIFY2(now.picture.size() != expected.picture.size(), qPrintable(action));
            QVERIFY2(now == AsTypedIntoAnotherWindow(window, expected), qPrintable(action));
        } else {
            QVERIFY2(now.points == expected.points, qPrintable(action));
            QVERIFY2(now.picture == expected.picture, qPrintable(action));
        }
    }
}

// A point, S and T where only the maximised window shows them: restored,
// the figure is reset, and undo brings each back at the nearest pixel of
// the smaller drawing area.
void TestHistory::aFigureFromALargerWindowIsKeptInside()
{
    LessonWindow window;
    QVERIFY(Prepare(window, 0));
    window.secondReflectionCheck->click();
    QVERIFY(Maximise(window, true));
    widgets::PaintBox* box = window.drawingArea;
    const QPoint corner(box->width() - 5, box->height() - 5);
    QTest::mouseClick(box, Qt::LeftButton, {}, corner);
    Drag(window, DrawnAt(window, geometry::IndexS), QPoint(box->width() - 20, 10));
    Drag(window, DrawnAt(window, geometry::IndexT), QPoint(100, box->height() - 10));
    QVERIFY(Maximise(window, false));
    QCOMPARE(window.State.PointCount, 0);

    Key(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.State.PointCount, 1);
    QCOMPARE(DrawnAt(window, 1), QPoint(825, 553));
    QCOMPARE(DrawnAt(window, geometry::IndexS).x(), 825);
    QCOMPARE(DrawnAt(window, geometry::IndexT).y(), 553);
    // T's x and S's y, inside both areas, keep their world coordinates.
    const int32_t origin = window.State.Origin();
    QCOMPARE(window.coordinateTable->cell(2, 1), table::StoredYText(DrawnAt(window, geometry::IndexS).y(), origin));
    QVERIFY(window.coordinateTable->cell(1, 2) != QStringLiteral("0,68"));
}

// A screen reader hears what each step changed: the points that come and
// go and move, and S and T, which the animation moves untold.
void TestHistory::undoAndRedoAreToldInWords()
{
    LessonWindow window;
    QVERIFY(table_test::ShowActive(window));
    QTest::mouseClick(window.drawingArea, Qt::LeftButton, {}, QPoint(486, 236)); // A (2 | 2)
    Drag(window, QPoint(386, 336), QPoint(436, 336));                             // S to (1 | 0)
    QTest::mouseClick(window.drawingArea, Qt::RightButton, {}, QPoint(486, 236));
    access_test::EventCatcher events;
    events.startFrom(window);
    // Each step says that it was an undo or a redo; an undone delete brings
    // the point back rather than setting it; a key with no step says so.
    const QList<std::pair<Qt::Key, QString>> steps{
        {Qt::Key_Z, "rückgängig: A wieder da bei x 2, y 2, Bildpunkt A Strich bei x 0, y minus 2"},
        {Qt::Key_Z, "rückgängig: S bei x 0, y 0, Bildpunkt A Strich bei x minus 2, y minus 2"},
        {Qt::Key_Y, "wiederhergestellt: S bei x 1, y 0, Bildpunkt A Strich bei x 0, y minus 2"},
        {Qt::Key_Y, "wiederhergestellt: A gelöscht"},
        {Qt::Key_Y, "Nichts wiederherzustellen"},
    };
    for (const auto& [key, told] : steps) {
        const qsizetype before = events.named(QAccessible::ObjectShow, QString()).size();
        Key(window, key, Qt::ControlModifier);
        QTRY_COMPARE(events.named(QAccessible::ObjectShow, QString()).size(), before + 1);
        QCOMPARE(events.named(QAccessible::ObjectShow, QString()).last(), told);
        QTest::qWait(widgets::AccessibleThrottle::IntervalMs);
    }
}

// The table's cell editor keeps Ctrl+Z, Ctrl+Y and Ctrl+C as any text field
// does; so does the description for Ctrl+C while a text is selected in it.
// Elsewhere the keys go to the figure and its picture.
void TestHistory::keysInTextFields_data()
{
    // "editor" (typed into), "editor after Tab" (Tab opened it on the next
    // cell), "grid", "description", "selected description", "spin edit"
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("figureUndone"); // the last step of the figure
    QTest::addColumn<QString>("editorText"); // the cell editor's text afterwards, where it is open
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<bool>("clipboardImage");
    QTest::addRow("Ctrl+Z in the cell editor undoes the typing") << "editor" << Qt::Key_Z << false << "0" << "" << false;
    QTest::addRow("Ctrl+Z in a cell editor with nothing typed undoes the value entered")
        << "editor after Tab" << Qt::Key_Z << true << "0" << "" << false;
    QTest::addRow("Ctrl+C in the cell editor copies its selection")
        << "editor" << Qt::Key_C << false << "25" << "25" << false;
    QTest::addRow("Ctrl+Z on the table undoes the figure") << "grid" << Qt::Key_Z << true << "" << "" << false;
    QTest::addRow("Ctrl+C on the table copies the picture") << "grid" << Qt::Key_C << false << "" << "" << true;
    QTest::addRow("Ctrl+C on the description copies the picture")
        << "description" << Qt::Key_C << false << "" << "" << true;
    QTest::addRow("Ctrl+C on a selection in the description copies it")
        << "selected description" << Qt::Key_C << false << "" << "Punktspiegelung" << false;
    QTest::addRow("Ctrl+Z on the description undoes the figure")
        << "selected description" << Qt::Key_Z << true << "" << "" << false;
    QTest::addRow("Ctrl+Z on a spin edit undoes the figure") << "spin edit" << Qt::Key_Z << true << "" << "" << false;
}

void TestHistory::keysInTextFields()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(bool, figureUndone);
    QFETCH(QString, editorText);
    QFETCH(QString, clipboardText);
    QFETCH(bool, clipboardImage);
    LessonWindow window;
    QVERIFY(Prepare(window, 1));
    if (focus.startsWith("editor")) {
        ClickCell(window, 1, 1);
        Act(window, {"25"});
        if (focus == "editor after Tab") {
            Act(window, {"<Tab>"});
            QCOMPARE(window.State.PointTable[geometry::IndexS].x, 336 + 25 * 50);
        }
        QVERIFY(window.coordinateTable->openEditor() != nullptr);
        if (key == Qt::Key_C) {
            Key(window, Qt::Key_Left, Qt::ShiftModifier);
            Key(window, Qt::Key_Left, Qt::ShiftModifier);
        }
    } else if (focus == "grid") {
        ClickCell(window, 1, 1);
    } else if (focus == "spin edit") {
        window.stepWidthEdit->setFocus(Qt::TabFocusReason);
    } else {
        QTest::mouseClick(window.descriptionText->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        if (focus == "selected description") {
            QTextCursor cursor = window.descriptionText->textCursor();
            cursor.movePosition(QTextCursor::Start);
            cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
            window.descriptionText->setTextCursor(cursor);
        }
    }
    QVERIFY(QApplication::focusWidget() != nullptr);
    QGuiApplication::clipboard()->clear();
    const interaction::Figure before = window.figureNow();

    Key(window, key, Qt::ControlModifier);
    QCOMPARE(window.figureNow() == before, !figureUndone);
    if (focus.startsWith("editor")) {
        QWidget* editor = window.coordinateTable->openEditor();
        QVERIFY(editor != nullptr);
        QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), editorText);
    }
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied != nullptr && copied->hasImage(), clipboardImage);
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), clipboardText);
}

// The picture on the clipboard is what the drawing area shows, in the
// screen's device pixels: the part of the back buffer the table leaves
// visible, and neither the focus ring nor the cross-hair of the keyboard.
void TestHistory::copiedPictureIsTheDrawingAreasPicture_data()
{
    QTest::addColumn<bool>("secondScreen"); // the screen that scales by 2
    QTest::addColumn<bool>("tableShown");
    QTest::addColumn<bool>("focusOnPicture");
    for (const bool second : {false, true}) {
        const char* ratio = second ? "ratio 2" : "ratio 1";
        QTest::addRow("%s", ratio) << second << false << false;
        QTest::addRow("%s, table shown", ratio) << second << true << false;
        QTest::addRow("%s, the drawing area focused", ratio) << second << false << true;
    }
}

void TestHistory::copiedPictureIsTheDrawingAreasPicture()
{
    QFETCH(bool, secondScreen);
    QFETCH(bool, tableShown);
    QFETCH(bool, focusOnPicture);
    LessonWindow window;
    QVERIFY(table_test::ShowActive(window));
    if (secondScreen) {
        window.move(QGuiApplication::screens().at(1)->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window.backBuffer().devicePixelRatio(), 2.0);
    }
    const double ratio = window.devicePixelRatioF();
    QCOMPARE(ratio, secondScreen ? 2.0 : 1.0);
    if (tableShown) {
        ClickCheckBox(window.showTableCheck);
    }
    window.secondReflectionCheck->click();
    window.translationCheck->click();
    table_test::PlacePoints(window, 3);
    QCoreApplication::processEvents();
    // As the screen shows it while the focus is elsewhere.
    const QImage onScreen = window.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (focusOnPicture) {
        PointerAt(window, QPoint(300, 300));
    }
    QGuiApplication::clipboard()->clear();

    Key(window, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.devicePixelRatio(), 1.0);
    const QSize device = window.drawingArea->size() * ratio;
    QCOMPARE(copied.size(), device);
    QImage buffer = window.backBuffer().copy(QRect(QPoint(), device)).convertToFormat(QImage::Format_RGB32);
    buffer.setDevicePixelRatio(1.0);
    QCOMPARE(copied, buffer);
    QImage shown = onScreen;
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(copied, shown);
    if (focusOnPicture) {
        QImage withCrossHair = window.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
        withCrossHair.setDevicePixelRatio(1.0);
        QVERIFY(copied != withCrossHair);
    }
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
}

// Two screens side by side, the second scaling by 2, larger than the
// window's design size, so that maximising makes the window larger.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_TWO_SCREENS);
    QApplication application(argc, argv);
    TestHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
