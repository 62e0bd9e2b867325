// The window's border under real window managers on Xvfb (openbox, KDE's
// kwin_x11, GNOME's mutter, Xfce's xfwm4): where the window opens, what a
// drag on the frame, a resize request, a tiling key, maximising, restoring
// and minimising do to the window, its place and the learner's figure.
// Driven with xdotool and wmctrl, checked on screenshots and on what X
// reports; a failing scenario leaves its screenshot in the build folder's
// e2e-failures directory. A window manager that cannot start here skips its
// rows with the reason.
#include "frame_suite.h"

void TestWindowFrame::placeThreePoints()
{
    for (const QPoint at : PointsPlaced) {
        window_->click(LessonWindow::paintBoxPoint(at.x(), at.y()));
    }
    // A nested compositor draws the pointer into the screen's picture; it
    // rests on the column of controls, clear of the figure and its edges.
    window_->moveTo(QPoint(Design.width() - 60, Design.height() - 60));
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

QPoint TestWindowFrame::frameCorner() const
{
    const QMargins frame = window_->frameExtents();
    return QPoint(Design.width() + (frame.right() > 0 ? frame.right() / 2 : 3),
                  Design.height() + (frame.bottom() > 0 ? frame.bottom() / 2 : 3));
}

bool TestWindowFrame::dragFrameCorner()
{
    const QPoint corner = frameCorner();
    window_->press(corner);
    constexpr int Steps = 10;
    for (int step = 1; step <= Steps; ++step) {
        window_->moveTo(corner + QPoint(150, 150) * step / Steps);
        QTest::qWait(50);
    }
    window_->locate();
    const bool resized = window_->clientSize() != Design;
    window_->release();
    return resized;
}

void TestWindowFrame::dragTitleBar(QPoint to)
{
    const QPoint grip(300, -std::max(window_->frameExtents().top() / 2, 1));
    window_->drag(grip, to);
}

void TestWindowFrame::keys(const QString& keys) const
{
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        session_.runOnScreen(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        QTest::qWait(300);
    }
}

void TestWindowFrame::tile(Tiling tiling)
{
    switch (tiling) {
    case Tiling::LeftHalfKey:
        keys(QStringLiteral("super+Left"));
        break;
    case Tiling::TopHalfKey:
        keys(QStringLiteral("super+Up"));
        break;
    case Tiling::QuarterKeys:
        keys(QStringLiteral("super+Left super+Up"));
        break;
    case Tiling::TitleBarToLeftEdge:
        dragTitleBar(QPoint(-window_->clientOrigin().x(), 300));
        break;
    case Tiling::TitleBarToTopEdge:
        dragTitleBar(QPoint(300, -window_->clientOrigin().y()));
        break;
    }
}

bool TestWindowFrame::sizeChangesWithin(int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            window_->locate();
            return window_->clientSize() != Design;
        },
        timeoutMs);
}

bool TestWindowFrame::viewable() const
{
    return session_.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window_->windowId()})
        .contains("IsViewable");
}

// The outer frame, title bar and borders included, in the middle of the
// work area, also where the window manager says how wide the frame is only
// once the window is on the screen (kwin, which offers no request for it)
// and at a scale that is not whole.
void TestWindowFrame::opensWithTheOuterFrameCentred_data()
{
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<QString>("scale");
    for (const QString& windowManager : AllWindowManagers) {
        QTest::addRow("%s", qPrintable(windowManager)) << windowManager << QString();
        QTest::addRow("%s at 1.25", qPrintable(windowManager)) << windowManager << QStringLiteral("1.25");
    }
}

void TestWindowFrame::opensWithTheOuterFrameCentred()
{
    QFETCH(QString, windowManager);
    QFETCH(QString, scale);
    QString why;
    if (!useWindowManager(windowManager, &why)) {
        QSKIP(qPrintable(why));
    }
    QProcessEnvironment environment;
    if (!scale.isEmpty()) {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    }
    QVERIFY(startLesson(environment));
    // Where the window manager says how wide its frame is only once the
    // window is up, the program puts the frame right after that.
    QMargins frame;
    QPointF offCentre;
    // The checks below say what was off when the time ran out.
    (void)QTest::qWaitFor([&] {
        window_->locate();
        frame = window_->frameExtents();
        const QRectF outer = QRectF(QRect(window_->clientOrigin(), window_->clientSize()).marginsAdded(frame));
        offCentre = outer.center() - QRectF(window_->workArea()).center();
        return frame.top() > 0 && qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
    }, 5000);
    QVERIFY2(frame.top() > 0, "the window manager reports no title bar");
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("the frame's centre is off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // Resizing in steps from an invalid base size makes fluxbox give the
    // window 65535 device pixels square.
    QVERIFY(!property("WM_NORMAL_HINTS").contains("base size: -1"));
}

// What the window manager is told; whether it honours the missing
// minimise button is its own affair (openbox shows one all the same).
void TestWindowFrame::asksForAFixedBorderWithoutMinimise()
{
    START_UNDER(QStringLiteral("openbox"));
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

void TestWindowFrame::otherSizesComeBackWhereTheWindowStood_data()
{
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<SizeChange>("change");
    for (const QString& windowManager : AllWindowManagers) {
        const QByteArray latin1 = windowManager.toLatin1();
        const char* name = latin1.constData();
        QTest::addRow("%s: frame corner dragged", name) << windowManager << SizeChange::FrameCorner;
        QTest::addRow("%s: a client asks for 1200 x 900", name) << windowManager << SizeChange::ResizeRequest;
        QTest::addRow("%s: maximised upwards only", name) << windowManager << SizeChange::VerticalMaximise;
    }
    QTest::addRow("openbox: Alt and right button dragged") << QStringLiteral("openbox") << SizeChange::AltRightDrag;
}

// The size comes back on the button's release, where the window stood,
// with the figure; no window manager is pushed about during the drag.
void TestWindowFrame::otherSizesComeBackWhereTheWindowStood()
{
    QFETCH(QString, windowManager);
    QFETCH(SizeChange, change);
    START_UNDER(windowManager);
    placeThreePoints();
    window_->locate();
    const QPoint place = window_->clientOrigin();
    switch (change) {
    case SizeChange::FrameCorner:
        QVERIFY2(dragFrameCorner(), "the drag gave the window no other size");
        break;
    case SizeChange::AltRightDrag:
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("alt")});
        window_->drag(QPoint(700, 500), QPoint(760, 548), 3);
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("alt")});
        break;
    case SizeChange::ResizeRequest:
        session_.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window_->windowId(),
                                                 QStringLiteral("1200"), QStringLiteral("900")});
        break;
    case SizeChange::VerticalMaximise:
        wmctrlState("add,maximized_vert");
        break;
    }
    QTest::qWait(300);
    QVERIFY(clientBecomes(Design));
    QTest::qWait(300);
    window_->locate();
    QCOMPARE(window_->clientSize(), Design);
    QCOMPARE(window_->clientOrigin(), place);
    QVERIFY(!property("_NET_WM_STATE").contains("MAXIMIZED"));
    QVERIFY(window_->waitFor(FigureDrawn));
    QVERIFY(MarkerAt(window_->lastShot(), StartOfS, Yellow));
}

// A size the window manager keeps however often the design size is asked
// back is taken as maximising is: the window is laid out at it afresh, and
// when the window manager gives the design size back, as restoring is.
void TestWindowFrame::tiledSizesAreLaidOutLikeMaximised_data()
{
    QTest::addColumn<QString>("windowManager");
    QTest::addColumn<Tiling>("tiling");
    QTest::addColumn<TiledAs>("tiledAs");
    const QString kwin = QStringLiteral("kwin_x11");
    const QString mutter = QStringLiteral("mutter");
    QTest::addRow("kwin_x11: left half by key") << kwin << Tiling::LeftHalfKey << TiledAs::KeptSize;
    QTest::addRow("kwin_x11: top half by key") << kwin << Tiling::TopHalfKey << TiledAs::KeptSize;
    QTest::addRow("kwin_x11: top-left quarter by keys") << kwin << Tiling::QuarterKeys << TiledAs::KeptSize;
    QTest::addRow("kwin_x11: title bar to the left edge") << kwin << Tiling::TitleBarToLeftEdge << TiledAs::KeptSize;
    QTest::addRow("kwin_x11: title bar to the top edge") << kwin << Tiling::TitleBarToTopEdge << TiledAs::Maximised;
    // Mutter tiles no window whose minimum size is more than half the screen.
    QTest::addRow("mutter: left half by key") << mutter << Tiling::LeftHalfKey << TiledAs::Refused;
}

void TestWindowFrame::tiledSizesAreLaidOutLikeMaximised()
{
    QFETCH(QString, windowManager);
    QFETCH(Tiling, tiling);
    QFETCH(TiledAs, tiledAs);
    START_UNDER(windowManager);
    placeThreePoints();
    window_->locate();
    const QPoint place = window_->clientOrigin();
    tile(tiling);
    const bool byKey = tiling == Tiling::LeftHalfKey || tiling == Tiling::TopHalfKey || tiling == Tiling::QuarterKeys;
    if (byKey && tiledAs != TiledAs::Refused && !sizeChangesWithin(1000)) {
        // kwin now and then lets a shortcut pass that comes right after the
        // clicks; a learner would press it again.
        qInfo("the window manager took no notice of the keys; sent again");
        tile(tiling);
    }
    QTest::qWait(1000); // three requests for the design size, left unanswered
    if (tiledAs == TiledAs::Refused) {
        window_->locate();
        QCOMPARE(window_->clientSize(), Design);
        QCOMPARE(window_->clientOrigin(), place);
        QVERIFY(window_->waitFor(FigureDrawn));
        return;
    }
    QVERIFY(sizeChangesWithin(5000));
    QCOMPARE(property("_NET_WM_STATE").contains("MAXIMIZED_HORZ"), tiledAs == TiledAs::Maximised);
    QVERIFY2(window_->waitFor(LaidOutAfresh), "cut off, or the figure kept");

    // Given back: kwin restores the size from before as a drag of the title
    // bar starts; wmctrl restores a maximised window.
    if (tiledAs == TiledAs::Maximised) {
        wmctrlState("remove,maximized_vert,maximized_horz");
    } else {
        dragTitleBar(QPoint(340, 40));
    }
    QVERIFY(clientBecomes(Design));
    QVERIFY2(window_->waitFor(LaidOutAfresh), "cut off after the design size came back");
    QVERIFY(MarkerAt(window_->lastShot(), StartOfS, Yellow));
}

// Maximising and restoring lay the window out anew, and that resets the
// lesson: the points go, S goes back to its start, the animation stops.
void TestWindowFrame::maximisingAndRestoringResetTheLesson_data()
{
    QTest::addColumn<QString>("windowManager");
    for (const QString& windowManager : AllWindowManagers) {
        QTest::addRow("%s", qPrintable(windowManager)) << windowManager;
    }
}

void TestWindowFrame::maximisingAndRestoringResetTheLesson()
{
    QFETCH(QString, windowManager);
    START_UNDER(windowManager);
    placeThreePoints();
    window_->locate();
    const QPoint designPlace = window_->clientOrigin();
    const QRect area = window_->workArea();
    window_->click(SimulationButton);
    QVERIFY(window_->waitFor([](const QImage& image) { return !MarkerAt(image, StartOfS, Yellow); }));

    wmctrlState("add,maximized_vert,maximized_horz");
    QVERIFY(QTest::qWaitFor([&] {
        window_->locate();
        return window_->clientSize().grownBy(window_->frameExtents()) == area.size();
    }, 5000));
    QVERIFY2(window_->waitFor(LaidOutAfresh), "cut off, or the figure kept");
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

// Where the window manager offers minimising all the same (kwin reads no
// hint for it, openbox and fluxbox take no notice), the window comes back
// from it as it was.
void TestWindowFrame::minimisingLosesNothing_data()
{
    maximisingAndRestoringResetTheLesson_data();
}

void TestWindowFrame::minimisingLosesNothing()
{
    QFETCH(QString, windowManager);
    START_UNDER(windowManager);
    placeThreePoints();
    window_->locate();
    const QPoint place = window_->clientOrigin();
    session_.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window_->windowId()});
    // A window manager that does not minimise this window leaves it viewable.
    (void)QTest::qWaitFor([&] { return !viewable(); }, 1000);
    session_.run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), window_->windowId()});
    QVERIFY(QTest::qWaitFor([&] { return viewable(); }, 5000));
    QTest::qWait(300);
    window_->locate();
    QCOMPARE(window_->clientSize(), Design);
    QCOMPARE(window_->clientOrigin(), place);
    QVERIFY(window_->waitFor(FigureDrawn));
}

QTEST_GUILESS_MAIN(TestWindowFrame)
