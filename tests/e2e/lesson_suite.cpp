/*
 * Keeps one display session for the suite and one program window per scenario. The window works on
 * the session, so it is dropped before the session is stopped or restarted.
 */
#include "lesson_suite.h"

#include <QTest>

namespace e2e {

void LessonSuite::initTestCase()
{
    QString error;
    if (!session_.start(&error, screen_)) {
        QFAIL(qPrintable(error));
    }
}

bool LessonSuite::startLesson(const QProcessEnvironment& environment)
{
    window_ = std::make_unique<LessonWindow>(session_);
    QString error;
    if (!window_->start(QStringLiteral(PUNKT_EXECUTABLE), &error, environment)) {
        // QFAIL contains a bare return, which a bool function cannot use.
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool LessonSuite::useWindowManager(const QString& name, QString* error)
{
    window_.reset();
    if (session_.windowManager() == name) {
        return true;
    }
    if (unavailable_.contains(name)) {
        *error = unavailable_.value(name);
        return false;
    }
    session_.stop();
    if (session_.start(error, screen_, WindowManagerNamed(name))) {
        return true;
    }
    // The reason is kept, so a later request for this window manager fails at once with the same
    // text.
    unavailable_.insert(name, *error);
    // The other scenarios go on under openbox.
    QString openboxError;
    session_.stop();
    session_.start(&openboxError, screen_);
    return false;
}

void LessonSuite::cleanup()
{
    if (window_ != nullptr && QTest::currentTestFailed()) {
        // The picture lives in the window object, so it is saved before the reset.
        window_->saveFailureShot(QStringLiteral(PUNKT_FAILURE_DIR));
    }
    window_.reset();
}

void LessonSuite::cleanupTestCase()
{
    session_.stop();
}

} // namespace e2e
