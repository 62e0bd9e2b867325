// The window dragged to a screen that scales otherwise: the controls must be
// drawn for the screen they are on, not taken from pieces the style drew and
// kept for another one.
#include "app/lesson_window.h"
#include "controls/cut_controls_style.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

class TestScreenMove : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void controlsLookAsBeforeAfterAMove_data();
    void controlsLookAsBeforeAfterAMove();
    void piecesForgottenBeforeTheFirstPaintThere_data();
    void piecesForgottenBeforeTheFirstPaintThere();
    void controlsDrawnForTheScreensAsTheyChange_data();
    void controlsDrawnForTheScreensAsTheyChange();
};

namespace {
QJsonObject TwoScreens()
{
    QFile file(QStringLiteral(PUNKT_TWO_SCREENS));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The screens of two_screens.json at the places `kept`.
QJsonObject Screens(std::initializer_list<int> kept)
{
    const QJsonArray all = TwoScreens()[QStringLiteral("screens")].toArray();
    QJsonArray screens;
    for (const int index : kept) {
        screens.append(all.at(index));
    }
    return QJsonObject{{QStringLiteral("screens"), screens}};
}

// The offscreen platform's screens replaced while the program runs, as when
// a projector is plugged in.
bool Configure(const QJsonObject& configuration)
{
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    if (set == nullptr) {
        return false;
    }
    set(configuration, native);
    QCoreApplication::processEvents();
    return true;
}

QWidget* Control(LessonWindow& window, const QString& name)
{
    if (name == QLatin1String("column")) {
        return window.controlColumn;
    }
    if (name == QLatin1String("spin")) {
        return window.delayEdit;
    }
    return window.simulationButton;
}

// What the style draws of `widget` for the screen it is on, in device
// pixels. (The offscreen platform's back buffer keeps one pixel per window
// pixel on any screen, so the widget is drawn as for a repaint instead.)
QImage Shown(QWidget* widget)
{
    QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1.0);
    return drawn;
}

// The same, with nothing taken from the pieces the style kept.
QImage DrawnAnew(QWidget* widget)
{
    QPixmapCache::clear();
    return Shown(widget);
}

// Whether the style draws `widget` as it would with nothing kept. The
// order matters: drawn anew first, nothing would be left to take.
bool ShownAsDrawnAnew(QWidget* widget)
{
    const QImage shown = Shown(widget);
    return shown == DrawnAnew(widget);
}

// Whether a cache entry was still there when `widget` first painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& widget, QString key) : key_(std::move(key)) { widget.installEventFilter(this); }
    bool painted() const { return painted_; }
    bool keptAtFirstPaint() const { return kept_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QPixmap pixmap;
            kept_ = QPixmapCache::find(key_, &pixmap);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString key_;
    bool painted_ = false;
    bool kept_ = false;
};

// Moves the window by its geometry and waits until the platform has put it
// on that screen, at that screen's ratio.
bool MoveTo(LessonWindow& window, QScreen* screen)
{
    window.move(screen->geometry().topLeft() + QPoint(20, 20));
    const bool arrived = QTest::qWaitFor([&] {
        return window.windowHandle()->screen() == screen && window.devicePixelRatioF() == screen->devicePixelRatio();
    });
    QCoreApplication::processEvents();
    return arrived;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}
} // namespace

void TestScreenMove::initTestCase()
{
    QApplication::setStyle(new widgets::CutControlsStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

void TestScreenMove::init()
{
    QVERIFY(Configure(TwoScreens()));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QPixmapCache::clear();
}

void TestScreenMove::controlsLookAsBeforeAfterAMove_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("control");
    for (const auto& [first, second] : {std::pair{"plain", "scaling"}, std::pair{"scaling", "plain"}}) {
        for (const char* control : {"column", "spin", "button"}) {
            QTest::addRow("%s to %s and back, %s", first, second, control)
                << QString::fromLatin1(first) << QString::fromLatin1(second) << QString::fromLatin1(control);
        }
    }
}

// Both screens known from the start: the style draws its pieces at the
// higher scale of the two for either screen, so that a drag alone finds them
// right; the controls look on the way back as they did before.
void TestScreenMove::controlsLookAsBeforeAfterAMove()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, control);
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(MoveTo(window, ScreenNamed(first)));
    QWidget* widget = Control(window, control);
    const QImage before = Shown(widget);
    QVERIFY(ShownAsDrawnAnew(widget));
    QVERIFY(MoveTo(window, ScreenNamed(second)));
    QVERIFY(ShownAsDrawnAnew(widget));
    QVERIFY(MoveTo(window, ScreenNamed(first)));
    QCOMPARE(Shown(widget), before);
}

void TestScreenMove::piecesForgottenBeforeTheFirstPaintThere_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("to the screen that scales by 2") << QStringLiteral("plain") << QStringLiteral("scaling");
    QTest::newRow("from the screen that scales by 2") << QStringLiteral("scaling") << QStringLiteral("plain");
}

// A piece of the style's kept before the move must be gone when the button
// paints for the first time on the new screen: the first frame there must
// not wait for a second.
void TestScreenMove::piecesForgottenBeforeTheFirstPaintThere()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(MoveTo(window, ScreenNamed(first)));
    const QString kept = QStringLiteral("kept before the move");
    QVERIFY(QPixmapCache::insert(kept, QPixmap(4, 4)));
    PaintWatch watch(*window.simulationButton, kept);
    QVERIFY(MoveTo(window, ScreenNamed(second)));
    QVERIFY(watch.painted());
    QVERIFY(!watch.keptAtFirstPaint());
}

// A change of the screens while the lesson runs, as the platform reports it.
enum class ScreenChange {
    PluggedIn,  // the screen that scales by 2 comes, the window is dragged onto it and back
    Unplugged, // the screen that scales by 2 goes while the window is on it
};

void TestScreenMove::controlsDrawnForTheScreensAsTheyChange_data()
{
    QTest::addColumn<ScreenChange>("change");
    QTest::addColumn<QString>("control");
    const std::pair<ScreenChange, const char*> changes[] = {
        {ScreenChange::PluggedIn, "a screen that scales by 2 plugged in"},
        {ScreenChange::Unplugged, "the screen that scales by 2 unplugged"},
    };
    for (const auto& [change, name] : changes) {
        for (const char* control : {"column", "spin", "button"}) {
            QTest::addRow("%s, %s", name, control) << change << QString::fromLatin1(control);
        }
    }
}

void TestScreenMove::controlsDrawnForTheScreensAsTheyChange()
{
    QFETCH(ScreenChange, change);
    QFETCH(QString, control);
    const QJsonObject plain = Screens({0});
    QVERIFY(Configure(change == ScreenChange::Unplugged ? TwoScreens() : plain));
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* widget = Control(window, control);
    if (change == ScreenChange::Unplugged) {
        QVERIFY(MoveTo(window, ScreenNamed(QStringLiteral("scaling"))));
    }
    QVERIFY(ShownAsDrawnAnew(widget));
    switch (change) {
    case ScreenChange::PluggedIn:
        QVERIFY(Configure(TwoScreens()));
        QVERIFY(MoveTo(window, ScreenNamed(QStringLiteral("scaling"))));
        QVERIFY(ShownAsDrawnAnew(widget));
        QVERIFY(MoveTo(window, ScreenNamed(QStringLiteral("plain"))));
        break;
    case ScreenChange::Unplugged:
        QVERIFY(Configure(plain));
        QTRY_COMPARE(window.devicePixelRatioF(), 1.0);
        QCoreApplication::processEvents();
        break;
    }
    QVERIFY(ShownAsDrawnAnew(widget));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_TWO_SCREENS);
    QApplication application(argc, argv);
    TestScreenMove test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_move.moc"
