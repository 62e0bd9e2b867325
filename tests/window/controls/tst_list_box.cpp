/*
 * Checks that ListBox gives its rows a fixed height and cuts its own height to whole rows. The
 * first test measures rows in a shown box; the second lets a Panel size the box, once per data
 * row. Heights in the data leave the frame out, so the test adds the measured frame before it
 * compares.
 */
#include "controls/list_box.h"
#include "controls/panel.h"

#include <QTest>

using widgets::Align;
using widgets::ListBox;

class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void itemsTakeTheItemHeight();
    void heightIsKeptToWholeItems_data();
    void heightIsKeptToWholeItems();
};

void TestListBox::itemsTakeTheItemHeight()
{
    ListBox box;
    box.setItemHeight(14);
    box.addItems({QStringLiteral("Listbox2"), QStringLiteral("zwei"), QStringLiteral("drei")});
    box.resize(159, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (int i = 0; i < box.count(); ++i) {
        const QRect rect = box.visualItemRect(box.item(i));
        // Tops count from the viewport's edge, so they fall at 0, 14 and 28; a gap between rows
        // would show here.
        QCOMPARE(rect.top(), 14 * i);
        QCOMPARE(rect.height(), 14);
    }
}

void TestListBox::heightIsKeptToWholeItems_data()
{
    QTest::addColumn<bool>("integral");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<int>("inside"); // pixels between the frame lines the panel offers
    QTest::addColumn<int>("kept");   // pixels between the frame lines afterwards
    QTest::addColumn<bool>("shownLate"); // laid out while hidden, as LB2 in this lesson
    QTest::addRow("one item") << true << false << 14 << 14 << false;
    QTest::addRow("one item and a part") << true << false << 20 << 14 << false;
    QTest::addRow("one pixel short of three items") << true << false << 41 << 28 << false;
    QTest::addRow("three items") << true << false << 42 << 42 << false;
    // 13 / 14 rounds down to no item, so no inside height is kept rather than a cut-off row.
    QTest::addRow("less than one item") << true << false << 13 << 0 << false;
    QTest::addRow("nothing") << true << false << 0 << 0 << false;
    QTest::addRow("with a frame, which stays whole") << true << true << 30 << 28 << false;
    QTest::addRow("integral height off") << false << false << 41 << 41 << false;
    QTest::addRow("laid out while hidden") << true << false << 50 << 42 << true;
    QTest::addRow("with a frame, laid out while hidden") << true << true << 30 << 28 << true;
}

// The box fills a panel, as LB2 does; each time the panel lays it out, it
// shrinks to whole items.
void TestListBox::heightIsKeptToWholeItems()
{
    QFETCH(bool, integral);
    QFETCH(bool, framed);
    QFETCH(int, inside);
    QFETCH(int, kept);
    QFETCH(bool, shownLate);
    widgets::Panel panel;
    auto* box = new ListBox(&panel);
    widgets::SetAlign(box, Align::Client);
    box->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setItemHeight(14);
    box->setIntegralHeight(integral);
    box->addItem(QStringLiteral("Listbox2"));
    // The style decides the frame's width, so it is measured; doubled for top and bottom.
    const int frame = 2 * box->frameWidth();
    // With a style whose frame has no width, the framed rows would only repeat the unframed ones.
    QVERIFY(framed == (frame > 0));
    if (!shownLate) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }

    widgets::SetBounds(&panel, QRect(0, 0, 159, inside + frame));
    if (shownLate) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    QCOMPARE(box->width(), 159);
    QCOMPARE(box->height(), kept + frame);
    // A second, taller layout shows that the box starts from the offered height, not its cut one:
    // 41 + 60 = 101 gives 7 items, 98 pixels.
    widgets::SetBounds(&panel, QRect(0, 0, 159, inside + frame + 60));
    QCOMPARE(box->height() - frame, integral ? (inside + 60) / 14 * 14 : inside + 60);
}

QTEST_MAIN(TestListBox)
#include "tst_list_box.moc"
