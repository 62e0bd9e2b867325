#include "placement/design_size.h"

#include <QList>
#include <QTest>
#include <QWidget>

using widgets::SizeDecision;
using widgets::SizeSituation;
using widgets::SizeStep;

namespace {
const QSize Design(1001, 701);

// A shown window at the given size; its keeper is called by the test
// itself, in place of the window's resize and state change events, and the
// sizes it lays the window out at between events are kept in order.
struct Fixture {
    QWidget window;
    QList<QSize> laidOut;
    widgets::DesignSizeKeeper keeper{&window, Design, [this](QSize size) { laidOut.append(size); }};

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
    void aSizeRefusedAgainIsLaidOut();
    void noRequestWhileAButtonIsHeld();
    void maximisedKeepsItsSize();
    void smallerIsRefusedBeforehand();
};

// Sizes as kwin, mutter and openbox give them on a screen of 1280 x 1024.
void TestDesignSize::decision_data()
{
    QTest::addColumn<SizeSituation>("situation");
    QTest::addColumn<SizeDecision>("expected");
    const auto at = [](QSize window, QSize laidOut = Design) {
        return SizeSituation{window, window, 1.0, laidOut, false, false, 0};
    };
    const auto asked = [](SizeSituation situation, int asks) {
        situation.unansweredAsks = asks;
        return situation;
    };
    const auto held = [](SizeSituation situation) {
        situation.buttonHeld = true;
        return situation;
    };
    const auto maximised = [](SizeSituation situation) {
        situation.maximised = true;
        return situation;
    };
    const auto keeps = [](SizeSituation situation, QSize kept) {
        situation.kept = kept;
        return situation;
    };
    const auto scaled = [](QSize window, QSize device, double ratio) {
        return SizeSituation{window, device, ratio, Design, false, false, 0};
    };
    const QSize halfScreen(640, 983);
    const QSize topHalf(1280, 471);
    const QSize screen(1280, 983);

    QTest::addRow("design size") << at(Design) << SizeDecision{Design, SizeStep::Settled};
    QTest::addRow("frame dragged larger, button released") << at(QSize(1061, 749))
                                                           << SizeDecision{Design, SizeStep::AskForDesignSize};
    QTest::addRow("frame being dragged") << held(at(QSize(1061, 749)))
                                         << SizeDecision{Design, SizeStep::WaitForRelease};
    QTest::addRow("a client asked for less") << at(QSize(900, 600)) << SizeDecision{Design, SizeStep::AskForDesignSize};
    QTest::addRow("tiling key, asked back twice") << asked(at(halfScreen), 2)
                                                  << SizeDecision{Design, SizeStep::AskForDesignSize};
    QTest::addRow("tiling kept after three asks") << asked(at(halfScreen), 3) << SizeDecision{halfScreen, SizeStep::Settled};
    QTest::addRow("dragged to an edge, button still held") << held(asked(at(halfScreen), 3))
                                                           << SizeDecision{Design, SizeStep::WaitForRelease};
    QTest::addRow("from one kept size to another") << at(topHalf, halfScreen)
                                                   << SizeDecision{halfScreen, SizeStep::AskForDesignSize};
    QTest::addRow("the other kept too") << asked(at(topHalf, halfScreen), 3) << SizeDecision{topHalf, SizeStep::Settled};
    QTest::addRow("kept size given back") << at(Design, halfScreen) << SizeDecision{Design, SizeStep::Settled};
    // Under Wayland the compositor says so: the tiled states of kwin's
    // quick tiling, whose tile Qt bounds by the minimum size at first.
    QTest::addRow("a tile, held off by the minimum") << keeps(at(QSize(1001, 983)), halfScreen)
                                                     << SizeDecision{halfScreen, SizeStep::TakeKeptSize};
    QTest::addRow("a tile taken") << keeps(at(halfScreen), halfScreen) << SizeDecision{halfScreen, SizeStep::Settled};
    QTest::addRow("a tile at once, no asks") << keeps(at(topHalf), topHalf) << SizeDecision{topHalf, SizeStep::Settled};
    QTest::addRow("a tile while a button is held") << held(keeps(at(halfScreen), halfScreen))
                                                   << SizeDecision{halfScreen, SizeStep::Settled};
    QTest::addRow("maximised") << maximised(at(screen)) << SizeDecision{screen, SizeStep::Settled};
    QTest::addRow("maximised, the new size still to come") << maximised(at(Design))
                                                           << SizeDecision{Design, SizeStep::Settled};
    QTest::addRow("maximised on a small screen") << maximised(at(QSize(800, 600)))
                                                 << SizeDecision{QSize(800, 600), SizeStep::Settled};
    QTest::addRow("maximised while a button is held") << held(maximised(at(screen)))
                                                      << SizeDecision{screen, SizeStep::Settled};
    QTest::addRow("at 1.5, the design size") << scaled(Design, QSize(1502, 1052), 1.5)
                                             << SizeDecision{Design, SizeStep::Settled};
    QTest::addRow("at 1.5, a device pixel short") << scaled(Design, QSize(1501, 1052), 1.5)
                                                  << SizeDecision{Design, SizeStep::AskForDesignSize};
}

void TestDesignSize::decision()
{
    QFETCH(SizeSituation, situation);
    QFETCH(SizeDecision, expected);
    const SizeDecision decision = widgets::DecideSize(situation, Design);
    QCOMPARE(decision.layout, expected.layout);
    QCOMPARE(int(decision.next), int(expected.next));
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

// A size that the window system keeps however often the design size is
// asked back is laid out like a maximised window's, and giving the design
// size back lays the window out at it again.
void TestDesignSize::aSizeRefusedAgainIsLaidOut()
{
    const QSize kept(1200, 800);
    Fixture fixture(kept);
    fixture.window.setMinimumSize(kept);
    QCOMPARE(fixture.keeper.Resized(), Design);
    QTRY_COMPARE(fixture.laidOut, QList<QSize>{kept});
    QCOMPARE(fixture.window.size(), kept);

    fixture.window.setMinimumSize(Design);
    fixture.window.resize(Design);
    QTRY_COMPARE(fixture.window.size(), Design);
    QCOMPARE(fixture.keeper.Resized(), Design);
    QCOMPARE(fixture.keeper.StateChanged(), Design);
}

// A window manager that drags the frame ignores a request and gives the
// size back when the button is released, and one that asks during the drag
// (mutter) pushes the window about; the request waits for the release.
void TestDesignSize::noRequestWhileAButtonIsHeld()
{
    Fixture fixture(QSize(1200, 800));
    QTest::mousePress(&fixture.window, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(fixture.keeper.Resized(), Design);
    QTest::qWait(500);
    QCOMPARE(fixture.window.size(), QSize(1200, 800));
    QVERIFY(fixture.laidOut.isEmpty());
    QTest::mouseRelease(&fixture.window, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(fixture.window.size(), Design);
    QVERIFY(fixture.laidOut.isEmpty());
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
