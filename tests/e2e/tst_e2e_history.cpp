// Undo, redo and the picture to take away in the real program under openbox,
// driven with xdotool as a learner's slips happen: a right click on the
// wrong point, a double click on the title bar that maximises the window,
// and Ctrl+C to paste the figure into a worksheet. The pictures are
// compared on screenshots; a failing scenario leaves its screenshot in the
// build folder's e2e-failures directory.
//
// Places are client pixels of the window; the drawing area starts 27
// pixels down and is 826 x 672 at the design size, where S starts at
// paint-box (386, 336) and world units are 50 pixels at every size.
#include "frame_figure.h"
#include "lesson_suite.h"

#include <QColorSpace>
#include <QTest>

using e2e::LessonWindow;
using e2e::SameColour;
using namespace e2e::frame;

namespace {
const QSize Design(1001, 701);

// The drawing area of a screenshot of the client area.
QImage DrawingArea(const QImage& client)
{
    return client.copy(QRect(0, 27, client.width() - 175, client.height() - 29));
}

// The colours alone: ImageMagick's screenshot names its colour space, Qt's
// picture does not.
QImage PixelsOf(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setColorSpace(QColorSpace());
    return pixels;
}

// The middle of the yellow marker of S, in paint-box pixels, where S is the
// only yellow thing in the picture (T shows with the second reflection only).
QPoint YellowMarker(const QImage& client)
{
    const QImage area = DrawingArea(client);
    QRect box;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (SameColour(area.pixel(x, y), Yellow)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box.center();
}
} // namespace

class TestHistoryEndToEnd : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void init();
    void deletedByARightClickAndBackWithCtrlZ();
    void maximisedByADoubleClickAndBackWithCtrlZ();
    void pictureCopiedWithCtrlC();

private:
    void placeThreePoints();
    void doubleClickTitleBar();
    bool clientBecomes(const std::function<bool(QSize)>& size);
    QByteArray clipboard(const QString& target) const;
};

void TestHistoryEndToEnd::init()
{
    startLesson();
}

void TestHistoryEndToEnd::placeThreePoints()
{
    for (const QPoint at : PointsPlaced) {
        window_->click(LessonWindow::paintBoxPoint(at.x(), at.y()));
    }
    QVERIFY(window_->waitFor(FigureDrawn));
}

// openbox maximises and restores a window on a double click on its title.
void TestHistoryEndToEnd::doubleClickTitleBar()
{
    window_->doubleClick(QPoint(300, -std::max(window_->frameExtents().top() / 2, 1)));
}

bool TestHistoryEndToEnd::clientBecomes(const std::function<bool(QSize)>& size)
{
    return QTest::qWaitFor(
        [&] {
            window_->locate();
            return size(window_->clientSize());
        },
        5000);
}

QByteArray TestHistoryEndToEnd::clipboard(const QString& target) const
{
    return session_.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                  QStringLiteral("-t"), target, QStringLiteral("-o")});
}

// B deleted by mistake comes back, letter and image included, the picture
// as it was before to the pixel.
void TestHistoryEndToEnd::deletedByARightClickAndBackWithCtrlZ()
{
    placeThreePoints();
    const QImage before = DrawingArea(window_->shot());
    window_->click(LessonWindow::paintBoxPoint(PointsPlaced[1].x(), PointsPlaced[1].y()), 3);
    QVERIFY(window_->waitFor([](const QImage& image) { return !FigureDrawn(image); }));

    window_->key(QStringLiteral("ctrl+z"));
    QVERIFY(window_->waitFor([&](const QImage& image) { return DrawingArea(image) == before; }));
    window_->key(QStringLiteral("ctrl+y"));
    QVERIFY(window_->waitFor([](const QImage& image) {
        return !MarkerAt(image, PointsPlaced[1], Red) && MarkerAt(image, PointsPlaced[2], Red);
    }));
}

// The double click that maximises resets the figure; Ctrl+Z brings it back
// in the maximised window at its world coordinates, that is where S's start
// is there, the same 50 pixels a unit away. Restoring resets it again, and
// Ctrl+Z brings it back at the design size as it was first drawn.
void TestHistoryEndToEnd::maximisedByADoubleClickAndBackWithCtrlZ()
{
    placeThreePoints();
    const QImage drawn = DrawingArea(window_->shot());
    doubleClickTitleBar();
    QVERIFY(clientBecomes([](QSize size) { return size.width() > Design.width(); }));
    QVERIFY(window_->waitFor(LaidOutAfresh));
    const QPoint startOfS = YellowMarker(window_->shot());
    QVERIFY(startOfS != StartOfS);

    window_->key(QStringLiteral("ctrl+z"));
    const QPoint shift = startOfS - StartOfS;
    QVERIFY(window_->waitFor([&](const QImage& image) {
        for (int i = 0; i < 3; ++i) {
            if (!MarkerAt(image, PointsPlaced[i] + shift, Red) || !MarkerAt(image, ImagesOfThem[i] + shift, Green)) {
                return false;
            }
        }
        return MarkerAt(image, startOfS, Yellow);
    }));

    doubleClickTitleBar();
    QVERIFY(clientBecomes([](QSize size) { return size == Design; }));
    QVERIFY(window_->waitFor([](const QImage& image) { return image.size() == Design && FigureGone(image); }));
    window_->key(QStringLiteral("ctrl+z"));
    QVERIFY(window_->waitFor([&](const QImage& image) { return DrawingArea(image) == drawn; }));
}

// The clipboard holds the picture as PNG, pixel for pixel what the screen
// showed before the drawing area took the focus, without its focus ring
// and cross-hair.
void TestHistoryEndToEnd::pictureCopiedWithCtrlC()
{
    placeThreePoints();
    const QImage shown = DrawingArea(window_->shot());
    window_->key(QStringLiteral("shift+Tab")); // the drawing area is the last stop
    QVERIFY(window_->waitFor([&](const QImage& image) { return DrawingArea(image) != shown; }));
    session_.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                           QStringLiteral("-i"), QStringLiteral("/dev/null")});

    window_->key(QStringLiteral("ctrl+c"));
    QTRY_VERIFY_WITH_TIMEOUT(clipboard(QStringLiteral("TARGETS")).contains("image/png"), 5000);
    const QImage copied = QImage::fromData(clipboard(QStringLiteral("image/png")), "PNG");
    QCOMPARE(copied.size(), QSize(826, 672));
    QCOMPARE(PixelsOf(copied), PixelsOf(shown));
    QVERIFY(!clipboard(QStringLiteral("TARGETS")).contains("image/svg"));
}

QTEST_GUILESS_MAIN(TestHistoryEndToEnd)
#include "tst_e2e_history.moc"
