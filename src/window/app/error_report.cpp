/*
 * Sends an error text to one process-wide handler that can be swapped, falling back to a built-in
 * report while that handler is empty.
 */
#include "app/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {
// Returned by reference so SetErrorReporter can replace it in place; it starts empty.
ErrorReporter& CurrentReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void StandardReport(const QString& message)
{
    std::fprintf(stderr, "Fehler: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // The cast is null without an application object or with a plain QCoreApplication, where no
    // widget may be created.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    // Not modal to the event loop: the report must not stop the lesson.
    auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
    // show() returns at once and no pointer is kept, so the box must free itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
} // namespace

void ReportError(const QString& message)
{
    if (CurrentReporter()) {
        CurrentReporter()(message);
    } else {
        StandardReport(message);
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    // The move leaves the stored function unspecified until the next assignment.
    ErrorReporter previous = std::move(CurrentReporter());
    CurrentReporter() = std::move(reporter);
    return previous;
}
