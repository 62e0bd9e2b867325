#pragma once

#include "lesson_window.h"
#include "x_session.h"

#include <QMap>
#include <QObject>
#include <QProcessEnvironment>
#include <QSize>

#include <memory>

namespace e2e {

// What every suite of scenarios on the real program shares: one virtual
// display with a window manager for the whole suite, the program started
// afresh for a scenario, and the screenshot of a failed scenario kept in
// the build folder's e2e-failures directory.
class LessonSuite : public QObject {
    Q_OBJECT

public:
    explicit LessonSuite(QSize screen = QSize(1280, 1024)) : screen_(screen) {}

protected:
    // Starts the program with `environment` added to the session's; fails
    // the scenario when it does not come up.
    bool startLesson(const QProcessEnvironment& environment = {});
    // Runs the display under the named window manager from now on (see
    // WindowManagers()); false with `error` set where it cannot start here,
    // which is remembered, so that it is tried once.
    bool useWindowManager(const QString& name, QString* error);

    XSession session_;
    std::unique_ptr<LessonWindow> window_;

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

private:
    QSize screen_;
    QMap<QString, QString> unavailable_; // window manager, why it did not start

};

} // namespace e2e
