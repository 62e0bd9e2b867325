#pragma once

// The frame suite's scenarios, shared by its files: tst_e2e_frame.cpp under
// X11 window managers, frame_sessions.cpp under the Wayland sessions.
#include "frame_figure.h"
#include "lesson_suite.h"

#include <QMargins>
#include <QTest>

#include <algorithm>
#include <memory>

using e2e::LessonWindow;

namespace frame_suite {
using namespace e2e::frame;

inline const QSize Design(1001, 701);
inline const QPoint SimulationButton(912, 123);

// Ways to give the window another size that are no maximising.
enum class SizeChange { FrameCorner, AltRightDrag, ResizeRequest, VerticalMaximise };

// Ways to ask a window manager to tile the window.
enum class Tiling { LeftHalfKey, TopHalfKey, QuarterKeys, TitleBarToLeftEdge, TitleBarToTopEdge };

// What the window manager does with a tiling request.
enum class TiledAs {
    Refused,   // the window keeps its design size
    KeptSize,  // a size of the window manager's, which it keeps
    Maximised, // maximised in both directions
};

inline const QStringList AllWindowManagers = {QStringLiteral("openbox"), QStringLiteral("kwin_x11"), QStringLiteral("mutter"),
                                       QStringLiteral("xfwm4")};
} // namespace frame_suite

using namespace frame_suite;

Q_DECLARE_METATYPE(SizeChange)
Q_DECLARE_METATYPE(Tiling)
Q_DECLARE_METATYPE(TiledAs)

// Starts the lesson under the row's window manager; one that cannot start
// here skips the row and says why.
#define START_UNDER(windowManager)                                                                                    \
    do {                                                                                                               \
        QString why;                                                                                                   \
        if (!useWindowManager(windowManager, &why)) {                                                                  \
            QSKIP(qPrintable(why));                                                                                    \
        }                                                                                                              \
        QVERIFY(startLesson());                                                                                        \
    } while (false)

class TestWindowFrame : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void opensWithTheOuterFrameCentred_data();
    void opensWithTheOuterFrameCentred();
    void asksForAFixedBorderWithoutMinimise();
    void otherSizesComeBackWhereTheWindowStood_data();
    void otherSizesComeBackWhereTheWindowStood();
    void tiledSizesAreLaidOutLikeMaximised_data();
    void tiledSizesAreLaidOutLikeMaximised();
    void maximisingAndRestoringResetTheLesson_data();
    void maximisingAndRestoringResetTheLesson();
    void minimisingLosesNothing_data();
    void minimisingLosesNothing();

    // Under GNOME's and KDE's Wayland sessions (frame_sessions.cpp).
    void opensInTheSessionsMode_data();
    void opensInTheSessionsMode();
    void cornerDragWithARestComesBack_data();
    void cornerDragWithARestComesBack();
    void tilingKeysNeverCutTheWindowOff_data();
    void tilingKeysNeverCutTheWindowOff();
    void doubleClicksMaximiseAndRestore_data();
    void doubleClicksMaximiseAndRestore();

private:
    // Starts the lesson in a Wayland session (a name of WaylandSessions()),
    // with QT_QPA_PLATFORM set to `platform` unless empty, and checks that
    // it runs as a native Wayland client or not; false where the session
    // cannot start here (`why` says why) or the lesson fails.
    bool startInSession(const QString& session, const QString& platform, bool native, QString* why);
    // The frame, title bar and borders included, wholly on the screen.
    bool wholeOnScreen() const;
    // A point in the middle of the title bar, 300 pixels in from its left end.
    QPoint titleBarPoint() const;
    void placeThreePoints();
    QByteArray property(const char* name) const { return window_->property(name); }
    void wmctrlState(const char* change) const;
    bool clientBecomes(QSize size, int timeoutMs = 5000);
    // The bottom-right corner of the frame's resize handle, in client pixels:
    // the middle of the border where the frame has one there, else 3 pixels
    // out, where window managers without one take the pointer for resizing.
    QPoint frameCorner() const;
    // Drags the frame's corner 150 pixels out in ten steps, as a hand
    // would, and tells whether the window had another size before the
    // button was released.
    bool dragFrameCorner();
    // The same, 100 pixels out, resting a second before the release; returns
    // where the client area stood during the rest.
    QPoint dragFrameCornerAndRest();
    // Drags the title bar, 300 pixels in from its left end, to `to` (client
    // pixels).
    void dragTitleBar(QPoint to);
    void keys(const QString& keys) const;
    void tile(Tiling tiling);
    // Whether the client area leaves the design size within the time.
    bool sizeChangesWithin(int timeoutMs);
    bool viewable() const;
};

