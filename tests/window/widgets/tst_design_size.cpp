#include "widgets/design_size.h"

#include <QTest>
#include <QWidget>

using widgets::SizeDecision;

namespace {
const QSize Design(1001, 701);

// A shown window at the given size; its keeper is called by the test
// itself, in place of the window's resize and state change events.
struct Fixture {
    QWidget window;
    widgets::DesignSizeKeeper keeper{&window, Design};

    explicit Fixture(QSize size)
    {
        window.resize(size);
        window.show();
    }
};
} // namespace

class TestDesignSize : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void outerFrameCentred_data();
    void outerFrameCentred();
    void scaleThatFitsTheScreen_data();
    void scaleThatFitsTheScreen();
    void sizeAskedBackAfterAResizeOnly_data();
    void sizeAskedBackAfterAResizeOnly();
    void aRefusedRequestIsRepeated();
    void maximisedKeepsItsSize();
    void smallerIsRefusedBeforehand();
};

void TestDesignSize::decision_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<SizeDecision>("expected");
    QTest::addRow("design size") << Design << false << SizeDecision{Design, false};
    QTest::addRow("frame dragged larger") << QSize(1061, 749) << false << SizeDecision{Design, true};
    QTest::addRow("a client asked for less") << QSize(900, 600) << false << SizeDecision{Design, true};
    QTest::addRow("tiled into half the screen") << QSize(640, 987) << false << SizeDecision{Design, true};
    QTest::addRow("maximised") << QSize(1280, 1005) << true << SizeDecision{QSize(1280, 1005), false};
    QTest::addRow("maximised, the new size still to come") << Design << true << SizeDecision{Design, false};
    QTest::addRow("maximised on a small screen") << QSize(800, 600) << true << SizeDecision{QSize(800, 600), false};
}

void TestDesignSize::decision()
{
    QFETCH(QSize, window);
    QFETCH(bool, maximised);
    QFETCH(SizeDecision, expected);
    QCOMPARE(widgets::DecideSize(window, maximised, Design), expected);
}

// Frame widths (left, top, right, bottom) as openbox, xfwm4 and metacity
// report them; the client places are those measured under each.
void TestDesignSize::outerFrameCentred_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("client");
    const QRect screen(0, 0, 1280, 1024);
    QTest::addRow("openbox") << screen << QMargins(1, 20, 1, 5) << QPoint(139, 169);
    QTest::addRow("xfwm4") << screen << QMargins(5, 29, 5, 5) << QPoint(139, 173);
    QTest::addRow("metacity") << screen << QMargins(0, 37, 0, 0) << QPoint(139, 180);
    QTest::addRow("no frame") << screen << QMargins() << QPoint(139, 161);
    QTest::addRow("second screen below a panel") << QRect(1280, 30, 1920, 1050) << QMargins(1, 20, 1, 5)
                                                 << QPoint(1739, 212);
}

void TestDesignSize::outerFrameCentred()
{
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, client);
    QCOMPARE(widgets::CentredClientPosition(area, Design, frame), client);
    const QRect outer = QRect(client, Design).marginsAdded(frame);
    const QPointF offCentre = QRectF(outer).center() - QRectF(area).center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1, "the outer frame is off the centre");
}

// Work areas in device pixels under openbox's frame of 1, 20, 1, 5.
void TestDesignSize::scaleThatFitsTheScreen_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("expected");
    QTest::addRow("2 on a screen that holds it") << 2.0 << QSize(2560, 1600) << 2.0;
    QTest::addRow("1.5 on 1366 x 768") << 1.5 << QSize(1366, 768) << 1.0;
    QTest::addRow("2 on 1680 x 1050") << 2.0 << QSize(1680, 1050) << 1.25;
    QTest::addRow("1.5 on 1680 x 1050") << 1.5 << QSize(1680, 1050) << 1.25;
    QTest::addRow("2.5 on 2560 x 1600") << 2.5 << QSize(2560, 1600) << 2.0;
    QTest::addRow("1.6, a panel of 40 below") << 1.6 << QSize(1920, 1040) << 1.25;
    QTest::addRow("1.6, room enough") << 1.6 << QSize(1920, 1200) << 1.6;
    QTest::addRow("1.25, frame and work area alike") << 1.25 << QSize(1253, 901) << 1.25;
    QTest::addRow("1.25, one pixel short") << 1.25 << QSize(1252, 901) << 1.0;
    QTest::addRow("1 that does not fit") << 1.0 << QSize(1024, 600) << 1.0;
    QTest::addRow("0.75, asked for") << 0.75 << QSize(640, 480) << 0.75;
}

void TestDesignSize::scaleThatFitsTheScreen()
{
    QFETCH(double, desktop);
    QFETCH(QSize, area);
    QFETCH(double, expected);
    QCOMPARE(widgets::FittingScale(desktop, Design, QMargins(1, 20, 1, 5), area), expected);
}

// Only a resize asks for the design size back: Qt reports a state that the
// program or Qt's own frame requested at once, and a Wayland compositor
// ends the connection of a window that changes its size before it has
// granted that state.
void TestDesignSize::sizeAskedBackAfterAResizeOnly_data()
{
    QTest::addColumn<bool>("resized");
    QTest::addColumn<QSize>("after");
    QTest::addRow("resize event") << true << Design;
    QTest::addRow("state change event") << false << QSize(1200, 800);
}

void TestDesignSize::sizeAskedBackAfterAResizeOnly()
{
    QFETCH(bool, resized);
    QFETCH(QSize, after);
    Fixture fixture(QSize(1200, 800));
    const QSize layout = resized ? fixture.keeper.Resized() : fixture.keeper.StateChanged();
    QCOMPARE(layout, Design);
    QCOMPARE(fixture.window.size(), QSize(1200, 800));
    QCoreApplication::processEvents(); // one turn of the event loop
    QCOMPARE(fixture.window.size(), after);
}

// A window manager that is dragging the frame ignores the request, and says
// nothing when the drag ends.
void TestDesignSize::aRefusedRequestIsRepeated()
{
    Fixture fixture(QSize(1200, 800));
    fixture.window.setMinimumSize(1200, 800);
    fixture.keeper.Resized();
    QTest::qWait(250);
    QCOMPARE(fixture.window.size(), QSize(1200, 800));
    fixture.window.setMinimumSize(Design);
    QTRY_COMPARE(fixture.window.size(), Design);
}

void TestDesignSize::maximisedKeepsItsSize()
{
    Fixture fixture(Design);
    fixture.window.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(fixture.window.size() != Design); // the screen's size, whatever it is
    const QSize maximised = fixture.window.size();
    QCOMPARE(fixture.keeper.Resized(), maximised);
    QCOMPARE(fixture.keeper.StateChanged(), maximised);
    QTest::qWait(250);
    QCOMPARE(fixture.window.size(), maximised);
}

void TestDesignSize::smallerIsRefusedBeforehand()
{
    Fixture fixture(Design);
    QCOMPARE(fixture.window.minimumSize(), Design);
}

QTEST_MAIN(TestDesignSize)
#include "tst_design_size.moc"
