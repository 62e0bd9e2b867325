/*
 * Qt Test cases that build the main window and check its layout, control names, starting state and
 * drawing buffer against fixed numbers. Each test makes its own TFInter, or a bare SharedState, so
 * none depends on what another left behind. The tests resize the window or toggle controls, then
 * read the results from its public widgets, its State and its back buffer.
 */
#include "app/tfinter.h"

#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/string_grid.h"
#include "platform/string_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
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
    void scriptPosAndHitIndexShareOneCell();
    void maximisingReachesTheDrawingPanel();
    void paintBoxShowsTheTopOfTheBackBuffer();
};

void TestWindow::designGeometry()
{
    TFInter window;
    // The panels fill the window exactly: 826 + 175 = 1001 across and 27 + 672 + 2 = 701 down. A
    // change to one size has to be made up by its neighbours.
    QCOMPARE(window.size(), QSize(1001, 701));
    QCOMPARE(window.windowTitle(), QStringLiteral("Affine Bewegung: Punkspiegelung"));
    QCOMPARE(window.P14->geometry(), QRect(0, 0, 1001, 27));
    QCOMPARE(window.P17->geometry(), QRect(826, 27, 175, 672));
    QCOMPARE(window.P11->geometry(), QRect(0, 699, 1001, 2));
    QCOMPARE(window.P12->geometry(), QRect(0, 27, 826, 672));
    QCOMPARE(window.PaintBox1->size(), QSize(826, 672));
    QCOMPARE(window.ListBox1->count(), 45);
    QCOMPARE(window.SG1->colCount(), 9);
    QCOMPARE(window.SG1->rowCountWithHeading(), 6);
}

void TestWindow::tableHeightComesOutOfThePaintBox()
{
    TFInter window;
    window.show();
    window.P18->show();
    // P18 takes its 118 rows from the paint box, 672 - 118 = 554, while P12 around both keeps its
    // size.
    QCOMPARE(window.PaintBox1->size(), QSize(826, 554));
    QCOMPARE(window.P18->geometry(), QRect(0, 554, 826, 118));
    QCOMPARE(window.P12->size(), QSize(826, 672));
    window.P18->hide();
    QCOMPARE(window.PaintBox1->size(), QSize(826, 672));
}

void TestWindow::toolButtonsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addRow("axes") << "SpeedButton1" << QRect(929, 2, 24, 24);
    QTest::addRow("fine grid") << "S16" << QRect(952, 2, 24, 24);
    QTest::addRow("coarse grid") << "S10" << QRect(976, 2, 25, 24);
    // x = 1001 is the first column past the 1001 pixel wide window, so this button shows only once
    // the window is wider.
    QTest::addRow("second axes button beyond the edge") << "S14" << QRect(1001, 2, 24, 24);
}

void TestWindow::toolButtonsKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    TFInter window;
    auto* button = window.findChild<QToolButton*>(name);
    // QVERIFY leaves the test on failure, so the null pointer is never used below.
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), bounds);
    window.show();
    window.resize(1400, 900); // wider: the buttons do not follow the edge
    QCOMPARE(button->geometry(), bounds);
    QCOMPARE(window.P14->width(), 1400);
}

void TestWindow::controlsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // Only the first entry spells out std::pair; the list takes its element type from it and the
    // plain braces convert to that.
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
    TFInter window;
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // findChild searches at every depth, so the direct parent is compared separately to catch a
    // control placed in the wrong panel.
    QCOMPARE(control->parentWidget()->objectName(), parent);
}

void TestWindow::stateAfterCreation()
{
    TFInter window;
    QCOMPARE(window.State.StepWidth, 1);
    QCOMPARE(window.State.TopicNumber, 1);
    QCOMPARE(window.State.Configuring, false);
    // 1.68 is 672 / 400, from the smaller side of the 826 x 672 drawing panel.
    QCOMPARE(window.State.ScaleFactor, 1.68);
    QCOMPARE(window.State.PointTable[geometry::IndexS], (geometry::StoredPoint{336, 336}));
    QCOMPARE(window.State.PointTable[geometry::IndexT], (geometry::StoredPoint{370, 370}));
    QCOMPARE(window.State.ShiftX, 50);
    QCOMPARE(window.BackBuffer().size(), QSize(826, 672));
    QCOMPARE(window.ScriptLines->count(), 45);
    QCOMPARE(window.D3->text(), QStringLiteral("Tabelle kopieren"));
    QCOMPARE(window.CB7->text(), QStringLiteral("Tabelle anzeigen"));
}

void TestWindow::scriptPosAndHitIndexShareOneCell()
{
    SharedState state;
    // Both accessors return references to the same storage, so a write through either one replaces
    // what the other reads. The test checks both directions, with 44 and then 10.
    state.ScriptPos() = 44;
    QCOMPARE(state.HitIndex(), 44);
    state.HitIndex() = 10;
    QCOMPARE(state.ScriptPos(), 10);
}

void TestWindow::maximisingReachesTheDrawingPanel()
{
    TFInter window;
    window.show();
    // A count other than zero is needed here, or the check that resizing clears the points would
    // prove nothing.
    window.State.PointCount = 3;
    window.resize(1280, 1000);
    // The side panel keeps its 175 columns and the top and bottom panels their 27 + 2 rows: 1280 -
    // 175 = 1105 and 1000 - 29 = 971.
    QCOMPARE(window.P12->size(), QSize(1105, 971));
    QCOMPARE(window.State.PointCount, 0);
    // The .0 forces floating-point division; 971 / 400 in integers would give 2 instead of 2.4275.
    QCOMPARE(window.State.ScaleFactor, 971 / 400.0); // the height is the smaller side
    window.resize(1001, 701);
    QCOMPARE(window.State.ScaleFactor, 1.68);
}

// With the table shown the paint box is shorter than P12; the back buffer
// still covers P12, and the paint box shows its upper part as it stands.
void TestWindow::paintBoxShowsTheTopOfTheBackBuffer()
{
    TFInter window;
    window.show();
    window.CB7->setChecked(true);
    // Lets events still pending from showing the window and the table run now, before the
    // rendering count is read.
    QCoreApplication::processEvents();
    window.CB2->setChecked(true);
    window.CB3->setChecked(true);
    window.State.PointCount = 1;
    window.State.PointTable[1] = {436, 236};
    const quint64 before = window.Renderings();
    window.Darstellung();
    // One call to Darstellung must render exactly once, hence the count taken just before it.
    QCOMPARE(window.Renderings(), before + 1);
    QCOMPARE(window.BackBuffer().size(), QSize(826, 672));
    QCOMPARE(window.PaintBox1->size(), QSize(826, 554));
    // QImage equality also compares the pixel format, so the grab is converted before the
    // comparison.
    const QImage shown = window.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The copy starts at row 0 and takes 554 of the 672 rows; the lowest 118 are the ones the
    // table covers. Scaled or shifted contents would fail here.
    QCOMPARE(shown, window.BackBuffer().copy(0, 0, 826, 554));
}

// QTEST_MAIN creates the application object that widgets need before the tests run. The moc output
// is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
