#include "lesson_window.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cstdlib>

namespace e2e {

namespace {
const QColor PanelGrey(240, 240, 240);
const QString Caption = QStringLiteral("Affine Bewegung");

// The first four numbers of a CARDINAL property as xprop prints it
// ("NAME(CARDINAL) = 1, 2, 3, 4"); no match where it has none.
QRegularExpressionMatch FourCardinals(const QByteArray& printed)
{
    static const QRegularExpression pattern(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    return pattern.match(QString::fromLatin1(printed));
}
} // namespace

bool SameColour(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

LessonWindow::~LessonWindow()
{
    stop();
}

bool LessonWindow::start(const QString& program, QString* error, const QProcessEnvironment& environment,
                         const QStringList& arguments)
{
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment all = session_.environment();
    all.insert(environment);
    process_->setProcessEnvironment(all);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(program, arguments);
    if (!process_->waitForStarted(10000)) {
        *error = QStringLiteral("the program did not start: %1").arg(program);
        return false;
    }
    QDeadlineTimer deadline(30000);
    while (windowId_.isEmpty() && !native_ && !deadline.hasExpired()) {
        const QByteArray found = session_.run(QStringLiteral("xdotool"),
                                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), QStringLiteral("^Affine Bewegung")});
        windowId_ = QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
        // A native Wayland window is known to the compositor alone.
        native_ = windowId_.isEmpty() && session_.nativeClientArea(Caption).has_value();
        if (windowId_.isEmpty() && !native_) {
            QThread::msleep(100);
        }
    }
    if (windowId_.isEmpty() && !native_) {
        *error = QStringLiteral("no window appeared");
        return false;
    }
    // Read the place again on every look: the window manager may still move
    // the window after it appears (kwin puts it into its frame, and the
    // program centres the frame again once the window manager says how wide
    // it is), and a stale place photographs the title bar.
    QDeadlineTimer paintDeadline(20000);
    bool painted = false;
    do {
        locate();
        const QImage image = shot();
        painted = image.width() > 500 && SameColour(image.pixel(500, 5), PanelGrey);
        if (!painted) {
            QThread::msleep(50);
        }
    } while (!painted && !paintDeadline.hasExpired());
    if (!painted) {
        *error = QStringLiteral("the window was not painted");
        return false;
    }
    waitUntilStill();
    return true;
}

// Clicks go to the place last read, so it has to be the one the window
// stays at: the same on two looks a moment apart.
void LessonWindow::waitUntilStill()
{
    // When the time runs out, the place read last stays in use and no failure is reported.
    QDeadlineTimer deadline(3000);
    QRect before(origin_, size_);
    do {
        QThread::msleep(150);
        locate();
        const QRect now(origin_, size_);
        if (now == before) {
            return;
        }
        before = now;
    } while (!deadline.hasExpired());
}

void LessonWindow::stop()
{
    if (process_ == nullptr) {
        return;
    }
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(3000);
    }
    process_.reset();
    windowId_.clear();
    native_ = false;
}

bool LessonWindow::running() const
{
    return process_ != nullptr && process_->state() == QProcess::Running;
}

QString LessonWindow::caption() const
{
    return QString::fromUtf8(
               session_.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId_}))
        .trimmed();
}

QSize LessonWindow::clientSize() const
{
    return size_;
}

// xwininfo reports the client's absolute place also under a window manager's
// frame, where xdotool's geometry is off by the frame.
void LessonWindow::locate()
{
    if (native_) {
        QRect frame;
        const QRect client = session_.nativeClientArea(Caption, &frame).value_or(QRect(origin_, size_));
        origin_ = client.topLeft();
        size_ = client.size();
        nativeFrame_ = frame.isValid() ? client.topLeft() - frame.topLeft() : QPoint();
        nativeFrameEnd_ = frame.isValid() ? frame.bottomRight() - client.bottomRight() : QPoint();
        return;
    }
    const QString info = QString::fromLatin1(
        session_.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId_}));
    auto value = [&info](const char* label) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
        return pattern.match(info).captured(1).toInt();
    };
    origin_ = QPoint(value("Absolute upper-left X"), value("Absolute upper-left Y"))
            + QPoint(ownFrame_.left(), ownFrame_.top());
    size_ = QSize(value("Width"), value("Height")).shrunkBy(ownFrame_);
}

QByteArray LessonWindow::property(const char* name) const
{
    return session_.run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId_, QString::fromLatin1(name)});
}

// _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
QMargins LessonWindow::frameExtents() const
{
    if (native_) {
        return QMargins(nativeFrame_.x(), nativeFrame_.y(), nativeFrameEnd_.x(), nativeFrameEnd_.y());
    }
    const QRegularExpressionMatch match = FourCardinals(property("_NET_FRAME_EXTENTS"));
    if (!match.hasMatch()) {
        return {};
    }
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

// _NET_WORKAREA(CARDINAL) = x, y, width, height, ... for each desktop
QRect LessonWindow::workArea() const
{
    // The pattern matches once, so the first desktop's four numbers are the ones used.
    const QRegularExpressionMatch match = FourCardinals(
        session_.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    if (!match.hasMatch()) {
        return QRect(QPoint(0, 0), session_.screenshot().size());
    }
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

// Input goes in where a person's does: on the screen's display, also into
// a nested compositor.
void LessonWindow::xdotool(const QStringList& arguments)
{
    session_.runOnScreen(QStringLiteral("xdotool"), arguments);
}

void LessonWindow::moveTo(QPoint at)
{
    const QPoint screen = toScreen(at);
    // With --sync xdotool waits until the pointer has moved, so a button event sent next happens
    // at the new place.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
             QString::number(screen.y())});
}

void LessonWindow::click(QPoint at, int button)
{
    moveTo(at);
    xdotool({QStringLiteral("click"), QString::number(button)});
}

void LessonWindow::doubleClick(QPoint at)
{
    moveTo(at);
    // Both clicks go out in one call, 60 ms apart, so the gap does not depend on how long a second
    // call would take to start.
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("60"), QStringLiteral("1")});
}

void LessonWindow::press(QPoint at, int button)
{
    moveTo(at);
    xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

void LessonWindow::release(int button)
{
    xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

void LessonWindow::drag(QPoint from, QPoint to, int button)
{
    press(from, button);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing matters: step / Steps alone would be 0 until the last step.
        // From (100, 100) to (180, 140) the pointer passes (110, 105) first and ends exactly on
        // the target.
        moveTo(from + (to - from) * step / Steps);
    }
    release(button);
}

void LessonWindow::key(const QString& keys)
{
    // Modifier keys that are held down are lifted for the call, so they do not change the meaning
    // of `keys`.
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void LessonWindow::keys(const QStringList& keys, int delayMs)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                        QString::number(delayMs)}
            + keys);
}

void LessonWindow::type(const QString& text, int delayMs)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text});
}

void LessonWindow::saveFailureShot(const QString& directory) const
{
    if (last_.isNull()) {
        return;
    }
    // QImage::save() creates no directories.
    QDir().mkpath(directory);
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() != nullptr) {
        name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    }
    // Function dragPoint with the row "two points" gives dragPoint-two_points.png.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString path = QStringLiteral("%1/%2.png").arg(directory, name);
    last_.save(path);
    qWarning("screenshot of the failure: %s", qPrintable(path));
}

QImage LessonWindow::shot()
{
    const QImage screen = session_.screenshot();
    // The cut is made from the whole screen, so anything lying over the window is in the picture
    // too.
    last_ = screen.copy(QRect(origin_, size_));
    return last_;
}

// The place is read again on every look, as the window manager may still
// be moving the window (openbox gives a maximised window its size before
// its place): a stale place photographs the screen beside it. A native
// Wayland window is asked of the compositor, too slowly to do so each time;
// its place is read where the test says.
bool LessonWindow::waitFor(const std::function<bool(const QImage&)>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        if (!native_) {
            locate();
        }
        if (condition(shot())) {
            return true;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace e2e
