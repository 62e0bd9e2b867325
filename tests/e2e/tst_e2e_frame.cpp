// The window's border under a real window manager (openbox on Xvfb): what
// a drag on the frame, a resize request, maximising and restoring do to the
// window and to the learner's figure, and where the window opens. Driven
// with xdotool and wmctrl, checked on screenshots and on what X reports; a
// failing scenario leaves its screenshot in the build folder's e2e-failures
// directory.
#include "lesson_suite.h"

#include <QMargins>
#include <QTest>

#include <algorithm>
#include <memory>

using e2e::LessonWindow;
using e2e::SameColour;

namespace {
const QSize Design(1001, 701);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Yellow(255, 255, 0);

// Paint-box places of A, B, C and of their images in S at (386, 336).
const QPoint PointsPlaced[] = {{486, 236}, {586, 186}, {436, 486}};
const QPoint ImagesOfThem[] = {{286, 436}, {186, 486}, {336, 186}};
const QPoint StartOfS(386, 336);
const QPoint SimulationButton(912, 123);

int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(x, y);
            count += image.rect().contains(at) && SameColour(image.pixel(at), colour) ? 1 : 0;
        }
    }
    return count;
}

// A marker of the colour around a paint-box position.
bool MarkerAt(const QImage& image, QPoint at, const QColor& colour)
{
    return Count(image, QRect(LessonWindow::paintBoxPoint(at.x() - 4, at.y() - 4), QSize(9, 9)), colour) >= 12;
}

bool FigureDrawn(const QImage& image)
{
    for (int i = 0; i < 3; ++i) {
        if (!MarkerAt(image, PointsPlaced[i], Red) || !MarkerAt(image, ImagesOfThem[i], Green)) {
            return false;
        }
    }
    return true;
}

bool FigureGone(const QImage& image)
{
    for (const QPoint at : PointsPlaced) {
        if (MarkerAt(image, at, Red)) {
            return false;
        }
    }
    return true;
}

// Ways to give the window another size that are no maximising.
enum class SizeChange { FrameCorner, AltRightDrag, ResizeRequest, VerticalMaximise };
} // namespace

Q_DECLARE_METATYPE(SizeChange)

class TestWindowFrame : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void init();

    void opensWithTheOuterFrameCentred();
    void asksForAFixedBorderWithoutMinimise();
    void otherSizesComeBackAndKeepTheFigure_data();
    void otherSizesComeBackAndKeepTheFigure();
    void maximisingAndRestoringResetTheLesson();

private:
    void placeThreePoints();
    QByteArray property(const char* name) const { return window_->property(name); }
    void wmctrlState(const char* change) const;
    bool clientBecomes(QSize size, int timeoutMs = 5000);

};

void TestWindowFrame::init()
{
    startLesson();
}

void TestWindowFrame::placeThreePoints()
{
    for (const QPoint at : PointsPlaced) {
        window_->click(LessonWindow::paintBoxPoint(at.x(), at.y()));
    }
    QVERIFY(window_->waitFor(FigureDrawn));
}

void TestWindowFrame::wmctrlState(const char* change) const
{
    session_.run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window_->windowId(),
                                            QStringLiteral("-b"), QString::fromLatin1(change)});
}

bool TestWindowFrame::clientBecomes(QSize size, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            window_->locate();
            return window_->clientSize() == size;
        },
        timeoutMs);
}

void TestWindowFrame::opensWithTheOuterFrameCentred()
{
    const QMargins frame = window_->frameExtents();
    QVERIFY2(frame.top() > 0, "the window manager reports no title bar");
    window_->shot();
    const QRect client(window_->clientOrigin(), window_->clientSize());
    const QRectF outer = QRectF(client.marginsAdded(frame));
    const QRectF screen(QPointF(0, 0), QSizeF(session_.screenshot().size()));
    const QPointF offCentre = outer.center() - screen.center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("the frame's centre is off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

// What the window manager is told; whether it honours the missing
// minimise button is its own affair (openbox shows one all the same).
void TestWindowFrame::asksForAFixedBorderWithoutMinimise()
{
    // _MOTIF_WM_HINTS = flags, functions, decorations, ...
    const QStringList hints = QString::fromLatin1(property("_MOTIF_WM_HINTS")).section(QLatin1Char('='), 1).split(
        QLatin1Char(','));
    QCOMPARE(hints.size(), 5);
    constexpr uint MinimiseFunction = 1u << 3;
    constexpr uint MaximiseFunction = 1u << 4;
    constexpr uint MinimiseButton = 1u << 5;
    constexpr uint MaximiseButton = 1u << 6;
    bool ok = false;
    const uint functions = hints[1].trimmed().toUInt(&ok, 16);
    QVERIFY(ok);
    const uint decorations = hints[2].trimmed().toUInt(&ok, 16);
    QVERIFY(ok);
    QCOMPARE(functions & (MinimiseFunction | MaximiseFunction), MaximiseFunction);
    QCOMPARE(decorations & (MinimiseButton | MaximiseButton), MaximiseButton);
    QVERIFY(property("WM_NORMAL_HINTS").contains("minimum size: 1001 by 701"));
}

void TestWindowFrame::otherSizesComeBackAndKeepTheFigure_data()
{
    QTest::addColumn<SizeChange>("change");
    QTest::addRow("frame corner dragged") << SizeChange::FrameCorner;
    QTest::addRow("Alt and right button dragged") << SizeChange::AltRightDrag;
    QTest::addRow("a client asks for a size") << SizeChange::ResizeRequest;
    QTest::addRow("maximised upwards only") << SizeChange::VerticalMaximise;
}

void TestWindowFrame::otherSizesComeBackAndKeepTheFigure()
{
    QFETCH(SizeChange, change);
    placeThreePoints();
    const QMargins frame = window_->frameExtents();
    // The bottom-right pixel of the frame, in client pixels.
    const QPoint corner(Design.width() - 1 + std::max(frame.right(), 1),
                        Design.height() - 1 + std::max(frame.bottom(), 1));
    const QPoint further(60, 48);
    switch (change) {
    case SizeChange::FrameCorner:
        window_->drag(corner, corner + further);
        break;
    case SizeChange::AltRightDrag:
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("alt")});
        window_->drag(QPoint(700, 500), QPoint(700, 500) + further, 3);
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("alt")});
        break;
    case SizeChange::ResizeRequest:
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window_->windowId(),
                                                 QStringLiteral("1100"), QStringLiteral("800")});
        break;
    case SizeChange::VerticalMaximise:
        wmctrlState("add,maximized_vert");
        break;
    }
    QTest::qWait(300);
    QVERIFY(clientBecomes(Design));
    QVERIFY(!property("_NET_WM_STATE").contains("MAXIMIZED"));
    QVERIFY(window_->waitFor(FigureDrawn));
    QVERIFY(MarkerAt(window_->lastShot(), StartOfS, Yellow));
}

// Maximising and restoring lay the window out anew, and that resets the
// lesson: the points go, S goes back to its start, the animation stops.
void TestWindowFrame::maximisingAndRestoringResetTheLesson()
{
    placeThreePoints();
    const QPoint designPlace = window_->clientOrigin();
    const QSize screen = session_.screenshot().size();
    window_->click(SimulationButton);
    QVERIFY(window_->waitFor([](const QImage& image) { return !MarkerAt(image, StartOfS, Yellow); }));

    wmctrlState("add,maximized_vert,maximized_horz");
    QVERIFY(QTest::qWaitFor([&] {
        window_->locate();
        return window_->clientSize().grownBy(window_->frameExtents()) == screen;
    }, 5000));
    QVERIFY(window_->waitFor(FigureGone));
    QTest::qWait(300);
    const QImage still = window_->shot();
    QTest::qWait(300);
    QCOMPARE(window_->shot(), still); // the animation stopped

    wmctrlState("remove,maximized_vert,maximized_horz");
    QVERIFY(clientBecomes(Design));
    QCOMPARE(window_->clientOrigin(), designPlace);
    QVERIFY(window_->waitFor(
        [](const QImage& image) { return FigureGone(image) && MarkerAt(image, StartOfS, Yellow); }));
}

QTEST_GUILESS_MAIN(TestWindowFrame)
#include "tst_e2e_frame.moc"
