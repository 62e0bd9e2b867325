/*
 * Checks how aligned controls share out a container's area. ArrangeAligned is tried on plain
 * rectangles, without widgets, in a fixed area of 1001 x 701. The other tests use real panels, to
 * which SetAlign, SetBounds, SetHeight and SetLeft are applied, and read the geometry straight
 * after each call without running the event loop.
 */
#include "controls/align.h"
#include "controls/panel.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using widgets::Align;
using widgets::AlignSlot;

class TestAlign : public QObject {
    Q_OBJECT

private slots:
    void arrangement_data();
    void arrangement();
    void hiddenPanelClosesTheGapAtRunTime();
    void resizeIsReportedOnlyForARealChange();
    void extremeSizesAreKeptWithinWhatAWidgetHolds_data();
    void extremeSizesAreKeptWithinWhatAWidgetHolds();
};

using Slots = std::vector<AlignSlot>;
using Rects = std::vector<QRect>;

// Each slot holds an alignment, a starting rectangle and whether the control is shown. A 9 stands
// on the side that the layout stretches, so it must be gone from the result: a top bar of 9 x 27
// becomes 1001 x 27.
void TestAlign::arrangement_data()
{
    QTest::addColumn<Slots>("items");
    QTest::addColumn<Rects>("expected");
    // The window's frame: top bar, bottom strip, right column, drawing area.
    QTest::addRow("window frame")
        << Slots{{Align::Top, QRect(0, 0, 9, 27), true},
                 {Align::Bottom, QRect(0, 0, 9, 2), true},
                 {Align::Right, QRect(0, 0, 175, 9), true},
                 {Align::Client, QRect(), true}}
        << Rects{QRect(0, 0, 1001, 27), QRect(0, 699, 1001, 2), QRect(826, 27, 175, 672), QRect(0, 27, 826, 672)};
    // A bottom panel listed after the client still takes its place first.
    QTest::addRow("bottom before client whatever the order")
        << Slots{{Align::Client, QRect(), true}, {Align::Bottom, QRect(0, 0, 9, 118), true}}
        << Rects{QRect(0, 0, 1001, 583), QRect(0, 583, 1001, 118)};
    // The shown bars stack to 8 + 26 = 34, which leaves 701 - 34 = 667 for the client. The hidden
    // slot keeps its rectangle as given.
    QTest::addRow("hidden top takes no space")
        << Slots{{Align::Top, QRect(0, 0, 9, 8), true},
                 {Align::Top, QRect(5, 5, 9, 48), false},
                 {Align::Top, QRect(0, 0, 9, 26), true},
                 {Align::Client, QRect(), true}}
        << Rects{QRect(0, 0, 1001, 8), QRect(5, 5, 9, 48), QRect(0, 8, 1001, 26), QRect(0, 34, 1001, 667)};
    // The second panel starts where the first ends, at 226. With no client in the list, the
    // columns from 502 on stay free.
    QTest::addRow("left panels side by side")
        << Slots{{Align::Left, QRect(0, 0, 226, 9), true}, {Align::Left, QRect(0, 0, 276, 9), true}}
        << Rects{QRect(0, 0, 226, 701), QRect(226, 0, 276, 701)};
    QTest::addRow("unaligned control stays")
        << Slots{{Align::None, QRect(929, 2, 24, 24), true}} << Rects{QRect(929, 2, 24, 24)};
}

void TestAlign::arrangement()
{
    QFETCH(Slots, items);
    QFETCH(Rects, expected);
    // The results are written back into the items, in their original order, so each is compared
    // with the expected rectangle at the same index.
    widgets::ArrangeAligned(QRect(0, 0, 1001, 701), items);
    for (size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].rect, expected[i]);
    }
}

void TestAlign::hiddenPanelClosesTheGapAtRunTime()
{
    widgets::Panel column;
    column.resize(175, 300);
    auto* first = new widgets::Panel(&column);
    auto* middle = new widgets::Panel(&column);
    auto* last = new widgets::Panel(&column);
    for (auto [panel, height] : {std::pair{first, 8}, {middle, 26}, {last, 80}}) {
        widgets::SetAlign(panel, Align::Top);
        panel->resize(175, height);
    }
    // This first layout is asked for by hand. After it, hide, show and SetHeight must each move
    // the panels below without another call: 8 + 26 = 34, then 8 while the middle one is hidden,
    // and 20 + 26 = 46 at the end.
    widgets::RealignChildren(&column);
    QCOMPARE(last->y(), 34);
    middle->hide();
    QCOMPARE(last->y(), 8);
    middle->show();
    QCOMPARE(middle->y(), 8);
    QCOMPARE(last->y(), 34);
    widgets::SetHeight(first, 20);
    QCOMPARE(last->y(), 46);
}

void TestAlign::resizeIsReportedOnlyForARealChange()
{
    widgets::Panel panel;
    // The starting size is set before the spy is attached, so it does not count as a change.
    widgets::SetBounds(&panel, QRect(0, 0, 826, 672));
    QSignalSpy resized(&panel, &widgets::Panel::resized);
    widgets::SetBounds(&panel, QRect(10, 10, 826, 672)); // moved, same size
    QCOMPARE(resized.count(), 0);
    widgets::SetBounds(&panel, QRect(0, 0, 1105, 700));
    QCOMPARE(resized.count(), 1);
}

// A lesson script may give any 32-bit number as a height, width or left
// edge; the layout must neither overflow nor lose the panel's neighbours.
void TestAlign::extremeSizesAreKeptWithinWhatAWidgetHolds_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<QRect>("bounds");
    // Height and left edge are both cut to QWIDGETSIZE_MAX. At the other end the left edge stops
    // at -QWIDGETSIZE_MAX, but the height at 0. Top and width stay at 8 and 175.
    QTest::addRow("largest") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                             << QRect(QWIDGETSIZE_MAX, 8, 175, QWIDGETSIZE_MAX);
    QTest::addRow("smallest") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min()
                              << QRect(-QWIDGETSIZE_MAX, 8, 175, 0);
}

void TestAlign::extremeSizesAreKeptWithinWhatAWidgetHolds()
{
    QFETCH(int, height);
    QFETCH(int, left);
    widgets::Panel column;
    column.resize(175, 300);
    auto* first = new widgets::Panel(&column);
    auto* middle = new widgets::Panel(&column);
    widgets::SetAlign(first, Align::Top);
    first->resize(175, 8);
    // This panel is given no alignment, so its left edge is free to move; the aligned one above it
    // must keep its place throughout.
    middle->setGeometry(0, 8, 175, 26);
    widgets::RealignChildren(&column);
    widgets::SetHeight(middle, height);
    widgets::SetLeft(middle, left);
    QTEST(middle->geometry(), "bounds");
    QCOMPARE(first->geometry(), QRect(0, 0, 175, 8));
}

QTEST_MAIN(TestAlign)
#include "tst_align.moc"
