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
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return false;
    }
    return true;
}

void LessonSuite::cleanup()
{
    if (window_ != nullptr && QTest::currentTestFailed()) {
        window_->saveFailureShot(QStringLiteral(PUNKT_FAILURE_DIR));
    }
    window_.reset();
}

void LessonSuite::cleanupTestCase()
{
    session_.stop();
}

} // namespace e2e
