// The window's border under the Wayland sessions that GNOME and KDE start by
// default, their compositors (mutter, kwin_wayland) nested on the virtual
// display: the program in the mode it chooses for each desktop, and under
// KDE also as an X11 client through Xwayland. Where it opens and with whose
// title bar, what a frame drag with a rest before the release, the tiling
// keys, and a double click on the title bar do to the window and the
// learner's figure. A compositor that cannot start here skips its rows with
// the reason.
#include "frame_suite.h"

namespace {
// The sessions and the modes the program runs in there: without
// QT_QPA_PLATFORM the program chooses (X11 through Xwayland under GNOME, a
// native Wayland client under KDE); "xcb" makes it an X11 client.
struct SessionMode {
    const char* name;
    const char* session;
    const char* platform;
    bool native;
};
const SessionMode Modes[] = {
    {"GNOME, the program's choice", "mutter --wayland", "", false},
    {"KDE, the program's choice", "kwin_wayland", "", true},
    {"KDE, X11 client", "kwin_wayland", "xcb", false},
};

void AddModeColumns()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("native");
}

void AddModeRows()
{
    AddModeColumns();
    for (const SessionMode& mode : Modes) {
        QTest::addRow("%s", mode.name) << QString::fromLatin1(mode.session) << QString::fromLatin1(mode.platform)
                                        << mode.native;
    }
}

// A pixel of the icon's red point.
bool IconRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}
} // namespace

// Starts the lesson in the row's session and mode; a session that cannot
// start here skips the row and says why.
#define START_IN_SESSION()                                                                                            \
    QFETCH(QString, session);                                                                                          \
    QFETCH(QString, platform);                                                                                         \
    QFETCH(bool, native);                                                                                              \
    do {                                                                                                               \
        QString why;                                                                                                   \
        if (!startInSession(session, platform, native, &why)) {                                                        \
            if (!why.isEmpty()) {                                                                                      \
                QSKIP(qPrintable(why));                                                                                \
            }                                                                                                          \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

bool TestWindowFrame::startInSession(const QString& session, const QString& platform, bool native, QString* why)
{
    if (!useWindowManager(session, why)) {
        return false;
    }
    QProcessEnvironment environment;
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    if (!startLesson(environment)) {
        return false;
    }
    if (window_->native() != native) {
        QTest::qFail(native ? "an X11 window, where a native Wayland one was meant"
                            : "a native Wayland window, where an X11 one was meant",
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool TestWindowFrame::wholeOnScreen() const
{
    const QRect outer = QRect(window_->clientOrigin(), window_->clientSize()).marginsAdded(window_->frameExtents());
    return QRect(QPoint(0, 0), session_.screenshot().size()).contains(outer);
}

QPoint TestWindowFrame::titleBarPoint() const
{
    return QPoint(300, -std::max(window_->frameExtents().top() / 2, 1));
}

QPoint TestWindowFrame::dragFrameCornerAndRest()
{
    const QPoint corner = frameCorner();
    window_->press(corner);
    constexpr int Steps = 10;
    for (int step = 1; step <= Steps; ++step) {
        window_->moveTo(corner + QPoint(100, 100) * step / Steps);
        QTest::qWait(50);
    }
    QTest::qWait(1000);
    window_->locate();
    const QPoint resting = window_->clientOrigin();
    window_->release();
    return resting;
}

// With the desktop's own title bar (a frame of the compositor's around the
// client area) in the middle of the screen; under KDE the title bar shows
// the program's icon, found by its app id or its X11 icon.
void TestWindowFrame::opensInTheSessionsMode_data()
{
    AddModeRows();
}

void TestWindowFrame::opensInTheSessionsMode()
{
    START_IN_SESSION();
    QMargins frame;
    QPointF offCentre;
    (void)QTest::qWaitFor([&] {
        window_->locate();
        frame = window_->frameExtents();
        const QRectF outer = QRectF(QRect(window_->clientOrigin(), window_->clientSize()).marginsAdded(frame));
        offCentre = outer.center() - QRectF(window_->workArea()).center();
        return frame.top() > 0 && qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1;
    }, 5000);
    QVERIFY2(frame.top() > 0, "no title bar of the compositor's");
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("the frame's centre is off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(window_->clientSize(), Design);
    if (session == QLatin1String("kwin_wayland")) {
        const QImage screen = session_.screenshot();
        const QRect titleBar(window_->clientOrigin() - QPoint(0, frame.top()), QSize(48, frame.top()));
        bool icon = false;
        for (int y = titleBar.top(); y <= titleBar.bottom() && !icon; ++y) {
            for (int x = titleBar.left(); x <= titleBar.right() && !icon; ++x) {
                icon = IconRed(screen.pixel(x, y));
            }
        }
        QVERIFY2(icon, "no icon in the title bar");
    }
    placeThreePoints();
}

// However long the pointer rests before the release, the window comes back
// to its design size where it stood, with the figure, and it is not pushed
// about meanwhile.
void TestWindowFrame::cornerDragWithARestComesBack_data()
{
    AddModeRows();
}

void TestWindowFrame::cornerDragWithARestComesBack()
{
    START_IN_SESSION();
    placeThreePoints();
    window_->locate();
    const QPoint place = window_->clientOrigin();
    QCOMPARE(dragFrameCornerAndRest(), place);
    QTest::qWait(300);
    QVERIFY(clientBecomes(Design));
    QTest::qWait(300);
    window_->locate();
    QCOMPARE(window_->clientSize(), Design);
    QCOMPARE(window_->clientOrigin(), place);
    QVERIFY(window_->waitFor(FigureDrawn));
}

// A tiling key leaves no part of the window off the screen: a size the
// compositor keeps is laid out afresh, one it refuses leaves the window and
// the figure as they were.
void TestWindowFrame::tilingKeysNeverCutTheWindowOff_data()
{
    AddModeColumns();
    QTest::addColumn<QString>("key");
    QTest::addColumn<TiledAs>("tiledAs");
    for (const SessionMode& mode : Modes) {
        const bool kde = QString::fromLatin1(mode.session) == QLatin1String("kwin_wayland");
        const QStringList keys = kde ? QStringList{QStringLiteral("super+Left"), QStringLiteral("super+Right"),
                                                   QStringLiteral("super+Up"), QStringLiteral("super+Down")}
                                     : QStringList{QStringLiteral("super+Left"), QStringLiteral("super+Right")};
        for (const QString& key : keys) {
            // Mutter tiles no window whose minimum size is more than half the screen.
            QTest::addRow("%s: %s", mode.name, qPrintable(key))
                << QString::fromLatin1(mode.session) << QString::fromLatin1(mode.platform) << mode.native << key
                << (kde ? TiledAs::KeptSize : TiledAs::Refused);
        }
    }
}

void TestWindowFrame::tilingKeysNeverCutTheWindowOff()
{
    QFETCH(QString, key);
    QFETCH(TiledAs, tiledAs);
    START_IN_SESSION();
    placeThreePoints();
    window_->locate();
    const QPoint place = window_->clientOrigin();
    keys(key);
    // Natively the window may keep its size and only move.
    const bool noticed = QTest::qWaitFor([&] {
        window_->locate();
        return window_->clientSize() != Design || window_->clientOrigin() != place;
    }, 1000);
    if (tiledAs != TiledAs::Refused && !noticed) {
        qInfo("the compositor took no notice of the key; sent again");
        keys(key);
    }
    QTest::qWait(1000);
    window_->locate();
    QVERIFY2(wholeOnScreen(), qPrintable(QStringLiteral("cut off: the client area at %1, %2, %3 x %4")
                                             .arg(window_->clientOrigin().x()).arg(window_->clientOrigin().y())
                                             .arg(window_->clientSize().width()).arg(window_->clientSize().height())));
    if (tiledAs == TiledAs::Refused) {
        QCOMPARE(window_->clientSize(), Design);
        QCOMPARE(window_->clientOrigin(), place);
        QVERIFY(window_->waitFor(FigureDrawn));
        return;
    }
    QVERIFY(window_->clientSize() != Design);
    QVERIFY2(window_->waitFor(LaidOutAfresh), "cut off, or the figure kept");
}

// As in the desktop's own windows: a double click on the title bar
// maximises, laid out at the screen's size, and a second one restores the
// design size where the window stood; both reset the lesson.
void TestWindowFrame::doubleClicksMaximiseAndRestore_data()
{
    AddModeRows();
}

void TestWindowFrame::doubleClicksMaximiseAndRestore()
{
    START_IN_SESSION();
    placeThreePoints();
    window_->locate();
    const QPoint designPlace = window_->clientOrigin();
    const QRect area = window_->workArea();
    window_->doubleClick(titleBarPoint());
    QVERIFY2(QTest::qWaitFor([&] {
        window_->locate();
        return window_->clientSize().grownBy(window_->frameExtents()) == area.size();
    }, 5000), "not maximised");
    QVERIFY2(window_->waitFor(LaidOutAfresh), "cut off, or the figure kept");

    window_->doubleClick(titleBarPoint());
    QVERIFY(clientBecomes(Design));
    QCOMPARE(window_->clientOrigin(), designPlace);
    QVERIFY(window_->waitFor(
        [](const QImage& image) { return FigureGone(image) && MarkerAt(image, StartOfS, Yellow); }));
}
