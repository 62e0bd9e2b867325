// The real program in a real X window, driven with xdotool as a person
// would, checked on screenshots. A failing scenario leaves its screenshot in
// the build folder's e2e-failures directory.
#include "lesson_window.h"
#include "x_session.h"

#include <QDir>
#include <QTest>

using e2e::LessonWindow;
using e2e::SameColour;

namespace {
const QColor PanelGrey(240, 240, 240);
const QColor White(255, 255, 255);
} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configuredStart();

private:
    e2e::XSession session_;
    std::unique_ptr<LessonWindow> window_;
};

void TestEndToEnd::initTestCase()
{
    QString error;
    if (!session_.start(&error)) {
        QFAIL(qPrintable(error));
    }
}

void TestEndToEnd::init()
{
    window_ = std::make_unique<LessonWindow>(session_);
    QString error;
    if (!window_->start(QStringLiteral(PUNKT_EXECUTABLE), &error)) {
        QFAIL(qPrintable(error));
    }
}

void TestEndToEnd::cleanup()
{
    if (QTest::currentTestFailed() && !window_->lastShot().isNull()) {
        QDir().mkpath(QStringLiteral(PUNKT_FAILURE_DIR));
        const QString path = QStringLiteral("%1/%2.png").arg(QStringLiteral(PUNKT_FAILURE_DIR),
                                                               QString::fromLatin1(QTest::currentTestFunction()));
        window_->lastShot().save(path);
        qWarning("screenshot of the failure: %s", qPrintable(path));
    }
    window_.reset();
}

void TestEndToEnd::cleanupTestCase()
{
    session_.stop();
}

void TestEndToEnd::configuredStart()
{
    QCOMPARE(window_->caption(), QStringLiteral("Affine Bewegung: Punkspiegelung"));
    QCOMPARE(window_->clientSize(), QSize(1001, 701));
    const QImage image = window_->shot();
    QVERIFY(SameColour(image.pixel(300, 10), PanelGrey));  // top bar
    QVERIFY(SameColour(image.pixel(830, 690), PanelGrey)); // control column
    QVERIFY(SameColour(image.pixel(5, 650), White));       // drawing area
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
