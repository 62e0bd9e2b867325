/*
 * Checks the lesson window's layout, starting values, controls made on demand and reactions to
 * size changes against fixed numbers. Tests that need a window build their own on the stack, so no
 * figure or setting carries over from one test to the next. Geometry and starting state can be
 * read from a window that was never shown, while maximising and restoring need a shown window and
 * a wait, since the new size arrives through the event loop. Some tests write State directly to
 * plant a figure, then look at what a resize or redraw made of it. The expected maximised sizes
 * depend on the screen that main sets up.
 */
#include "app/lesson_window.h"

#include "config/lesson_script.h"
#include "config/string_list.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The window manager maximises the window to the whole screen, larger than
// the window's design size here (see main).
bool Maximise(LessonWindow& window)
{
    window.setWindowState(Qt::WindowMaximized);
    // The state change is only a request, so the width is polled while events run. The result is
    // false if the window has not grown before the wait times out, so callers must check it before
    // they compare sizes.
    return QTest::qWaitFor([&] { return window.width() > LessonWindow::DesignWidth; });
}
} // namespace

// Qt Test runs these private slots in the order declared, and calls a slot ending in _data first
// to fill the table of rows for the slot it is named after.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void designGeometry();
    void tableHeightComesOutOfThePaintBox();
    void toolButtonsKeepTheirPlaces_data();
    void toolButtonsKeepTheirPlaces();
    void controlsCarryTheirNames_data();
    void controlsCarryTheirNames();
    void stateAfterCreation();
    void hiddenChoicesComeWithTheirPanel_data();
    void hiddenChoicesComeWithTheirPanel();
    void scriptListIsMadeWhenAskedFor();
    void scriptPosAndHitIndexShareOneCell();
    void maximisingReachesTheDrawingPanel();
    void paintBoxShowsTheTopOfTheBackBuffer();
    void otherSizeChangesKeepTheFigure_data();
    void otherSizeChangesKeepTheFigure();
};

// The parts fill the design size without gap or overlap: 27 + 672 + 2 gives the height of 701, and
// 826 + 175 the width of 1001. The window is not shown here, so the layout has to be complete once
// the constructor returns.
void TestWindow::designGeometry()
{
    LessonWindow window;
    QCOMPARE(window.size(), QSize(1001, 701));
    QCOMPARE(window.windowTitle(), QStringLiteral("Affine Bewegung: Punkspiegelung"));
    QCOMPARE(window.titleBar->geometry(), QRect(0, 0, 1001, 27));
    QCOMPARE(window.controlColumn->geometry(), QRect(826, 27, 175, 672));
    QCOMPARE(window.bottomStrip->geometry(), QRect(0, 699, 1001, 2));
    QCOMPARE(window.drawingPanel->geometry(), QRect(0, 27, 826, 672));
    QCOMPARE(window.drawingArea->size(), QSize(826, 672));
    QCOMPARE(window.coordinateTable->colCount(), 9);
    QCOMPARE(window.coordinateTable->rowCountWithHeading(), 6);
}

// The table panel's 118 pixels are taken from the drawing area alone, 672 - 118 = 554. The drawing
// panel around both keeps its size, and hiding the table gives the height back.
void TestWindow::tableHeightComesOutOfThePaintBox()
{
    LessonWindow window;
    window.show();
    window.tablePanel->show();
    QCOMPARE(window.drawingArea->size(), QSize(826, 554));
    QCOMPARE(window.tablePanel->geometry(), QRect(0, 554, 826, 118));
    QCOMPARE(window.drawingPanel->size(), QSize(826, 672));
    window.tablePanel->hide();
    QCOMPARE(window.drawingArea->size(), QSize(826, 672));
}

// Neighbouring places need not be disjoint: the first button ends at 929 + 24 = 953, one pixel
// into the second, which starts at 952.
void TestWindow::toolButtonsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addRow("axes") << "SpeedButton1" << QRect(929, 2, 24, 24);
    QTest::addRow("fine grid") << "S16" << QRect(952, 2, 24, 24);
    QTest::addRow("coarse grid") << "S10" << QRect(976, 2, 25, 24);
    QTest::addRow("second axes button beyond the edge") << "S14" << QRect(1001, 2, 24, 24);
}

void TestWindow::toolButtonsKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    LessonWindow window;
    auto* button = window.findChild<QToolButton*>(name);
    // QVERIFY leaves the test on failure, so a missing button is reported here and the pointer
    // below is not used while null.
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), bounds);
    window.show();
    QVERIFY(Maximise(window)); // wider: the buttons do not follow the edge
    QCOMPARE(button->geometry(), bounds);
    QCOMPARE(window.titleBar->width(), window.width());
}

void TestWindow::controlsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // Only the first entry spells out std::pair: it fixes the element type of the list, and the
    // bare braces after it are converted to that type.
    for (auto [name, parent] : {std::pair{"P12", "P7"}, {"PaintBox1", "P12"}, {"P18", "P12"}, {"SG1", "P18"},
                                {"D3", "P18"}, {"CB7", "P15"}, {"D2", "P28"}, {"r1", "P13"}, {"CB1", "P19"},
                                {"LB2", "P29"}, {"M2", "P30"}, {"TB8", "P20"}, {"Rx8", "P20"}, {"E4", "P25"}}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent);
    }
}

void TestWindow::controlsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    LessonWindow window;
    // findChild searches at every depth, so finding the control says nothing about where it sits;
    // the direct parent is compared separately.
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
}

void TestWindow::stateAfterCreation()
{
    LessonWindow window;
    QCOMPARE(window.State.StepWidth, 1);
    QCOMPARE(window.State.TopicNumber, 1);
    QCOMPARE(window.State.Configuring, false);
    // The scale is the smaller side of the drawing panel divided by 400, here 672 / 400 = 1.68.
    QCOMPARE(window.State.ScaleFactor, 1.68);
    QCOMPARE(window.State.PointTable[geometry::IndexS], (geometry::StoredPoint{336, 336}));
    QCOMPARE(window.State.PointTable[geometry::IndexT], (geometry::StoredPoint{370, 370}));
    QCOMPARE(window.State.ShiftX, 50);
    QCOMPARE(window.backBuffer().size(), QSize(826, 672));
    QCOMPARE(window.ScriptLines->count(), 45);
    QCOMPARE(window.copyTableButton->text(), QStringLiteral("Tabelle kopieren"));
    QCOMPARE(window.showTableCheck->text(), QStringLiteral("Tabelle anzeigen"));
}

// Each row names a panel, the combo box expected in it, its place within that panel, its number of
// items and the text it shows when new.
void TestWindow::hiddenChoicesComeWithTheirPanel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("first");
    QTest::addRow("body") << "P9" << "Co2" << QRect(56, 1, 165, 22) << 11 << "Würfel";
    QTest::addRow("line type") << "P1" << "Co3" << QRect(30, 2, 241, 21) << 9
                               << "Seitenhalbierende-Winkelhalbierende";
}

// Of the panels that other lessons show, this one shows none: their
// choices are made when a panel first shows, as they were at start before,
// and once only.
void TestWindow::hiddenChoicesComeWithTheirPanel()
{
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(int, items);
    QFETCH(QString, first);
    LessonWindow window;
    window.show();
    // isVisible is false for a child of a window that is not shown, so the window must be up
    // before the panel's own hidden state can be told from it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* container = window.findChild<QWidget*>(panel);
    QVERIFY(container != nullptr);
    QVERIFY(!container->isVisible());
    QVERIFY(window.findChild<QComboBox*>(name) == nullptr);

    container->show();
    // No events are processed between show and this search, so the choice has to be made during
    // show itself. Asking for all matches also catches a second combo box of the same name.
    const QList<QComboBox*> made = window.findChildren<QComboBox*>(name);
    QCOMPARE(made.size(), 1);
    QComboBox* combo = made.front();
    QCOMPARE(combo->parentWidget(), container);
    QVERIFY(combo->isVisible());
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->geometry(), bounds);
    QCOMPARE(combo->count(), items);
    QCOMPARE(combo->currentText(), first);
    QCOMPARE(combo->maxVisibleItems(), 12);
    QCOMPARE(combo->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(combo, name == QLatin1String("Co2") ? window.bodyChoice : window.lineTypeChoice);

    // A choice repaints, as every change of the old lesson's choices did.
    const quint64 before = window.renderings();
    combo->setCurrentIndex(1);
    QCOMPARE(window.renderings(), before + 1);

    // A second showing must find the choice still there: one combo box, with the item picked above
    // and not the one it began with.
    container->hide();
    container->show();
    QCOMPARE(window.findChildren<QComboBox*>(name).size(), 1);
    QCOMPARE(combo->currentIndex(), 1);
}

// ListBox1 holds the script, hidden in the title bar; nothing at start
// asks for it, so it is made on the first question, once.
void TestWindow::scriptListIsMadeWhenAskedFor()
{
    LessonWindow window;
    QVERIFY(window.findChild<QListWidget*>(QStringLiteral("ListBox1")) == nullptr);
    QListWidget* list = window.scriptListBox();
    QCOMPARE(window.findChildren<QListWidget*>(QStringLiteral("ListBox1")), QList<QListWidget*>{list});
    QCOMPARE(list->parentWidget(), window.titleBar);
    QCOMPARE(list->geometry(), QRect(672, 8, 121, 97));
    // The window was never shown, so isVisible would be false in any case; isHidden asks about the
    // list's own state.
    QVERIFY(list->isHidden());
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
    }
    QCOMPARE(items, config::LessonScript());
    QCOMPARE(window.scriptListBox(), list);
}

// Both accessors give a reference to one cell, so a write through either replaces what the other
// reads. Code cannot keep a script position across a write of the hit index.
void TestWindow::scriptPosAndHitIndexShareOneCell()
{
    SharedState state;
    state.ScriptPos() = 44;
    QCOMPARE(state.HitIndex(), 44);
    state.HitIndex() = 10;
    QCOMPARE(state.ScriptPos(), 10);
}

void TestWindow::maximisingReachesTheDrawingPanel()
{
    LessonWindow window;
    window.show();
    // A count is planted without placing points, so that the reset to 0 can be seen; it is planted
    // again below because restoring has to reset it too.
    window.State.PointCount = 3;
    QVERIFY(Maximise(window));
    QCOMPARE(window.size(), QSize(1276, 1020)); // the screen less Qt's frame
    // The fixed parts keep their sizes and the panel takes the rest: 1276 - 175 = 1101 and 1020 -
    // 27 - 2 = 991.
    QCOMPARE(window.drawingPanel->size(), QSize(1101, 991));
    QCOMPARE(window.State.PointCount, 0);
    QCOMPARE(window.State.ScaleFactor, 991 / 400.0); // the height is the smaller side
    window.State.PointCount = 3;
    window.showNormal();
    QTRY_COMPARE(window.size(), QSize(1001, 701));
    QCOMPARE(window.State.ScaleFactor, 1.68);
    QCOMPARE(window.State.PointCount, 0);
}

// The border is fixed: a size that no maximising gave is undone, and the
// learner's figure and a running animation stay as they were.
void TestWindow::otherSizeChangesKeepTheFigure_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QSize>("size");
    QTest::addRow("larger") << Qt::WindowNoState << QSize(1200, 800);
    QTest::addRow("smaller") << Qt::WindowNoState << QSize(900, 600);
    // The size is left empty because the test reads it only for rows whose state is
    // Qt::WindowNoState.
    QTest::addRow("full screen") << Qt::WindowFullScreen << QSize();
}

void TestWindow::otherSizeChangesKeepTheFigure()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, size);
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QPoint at : {QPoint(486, 236), QPoint(586, 186)}) {
        window.pressOnDrawingArea(Qt::LeftButton, at.x(), at.y());
        window.releaseOnDrawingArea(Qt::LeftButton, at.x(), at.y());
    }
    window.startOrStopSimulation(); // the animation runs
    // The simulation is already running, so the table is copied and S is left out of the
    // comparison below; points 1 and 2 and T must not have changed.
    const geometry::PointTable before = window.State.PointTable; // S moves on
    if (state == Qt::WindowNoState) {
        window.resize(size);
    } else {
        window.setWindowState(state);
        // Without this wait the size check could pass at once on the old size, before the change
        // to full screen had taken effect.
        QTest::qWait(100);
    }
    QTRY_COMPARE(window.size(), QSize(1001, 701));
    QCOMPARE(window.drawingPanel->size(), QSize(826, 672));
    QCOMPARE(window.State.PointCount, 2);
    for (const int index : {1, 2, geometry::IndexT}) {
        QCOMPARE(window.State.PointTable[index], before[index]);
    }
    QVERIFY(window.State.SimulationOn);
    QVERIFY(window.animationTimer->isActive());
}

// With the table shown the paint box is shorter than the drawing panel; the back buffer
// still covers the panel, and the paint box shows its upper part as it stands.
void TestWindow::paintBoxShowsTheTopOfTheBackBuffer()
{
    LessonWindow window;
    window.show();
    window.showTableCheck->setChecked(true);
    QCoreApplication::processEvents();
    window.secondReflectionCheck->setChecked(true);
    window.translationCheck->setChecked(true);
    window.State.PointCount = 1;
    window.State.PointTable[1] = {436, 236};
    // The count is read after the boxes are ticked, so that redraws they cause are not counted and
    // redrawScene alone must add exactly one.
    const quint64 before = window.renderings();
    window.redrawScene();
    QCOMPARE(window.renderings(), before + 1);
    QCOMPARE(window.backBuffer().size(), QSize(826, 672));
    QCOMPARE(window.drawingArea->size(), QSize(826, 554));
    // QImage compares unequal when formats differ in kind, so the grab is brought to RGB32 before
    // it is set against the top 554 of the buffer's 672 rows.
    const QImage shown = window.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, window.backBuffer().copy(0, 0, 826, 554));
}

// A screen larger than the window's design size, so that maximising makes
// the window larger.
int main(int argc, char** argv)
{
    // The platform is chosen while QApplication is constructed, so the variable must be set before
    // that; this is why the test has its own main. PUNKT_LARGE_SCREEN must be a string literal, as
    // it is joined to the one before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_LARGE_SCREEN);
    QApplication application(argc, argv);
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
