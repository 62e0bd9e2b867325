#pragma once

#include <QString>

#include <functional>

// The application's one error report. Errors of the toolkit (such as a
// lesson script read beyond its last line) end here instead of crossing
// Qt's event loop; the program goes on working afterwards.
void ReportError(const QString& message);

// Replaces how reports are shown; tests collect them instead of opening a
// message box. Returns the previous reporter. An empty function restores the
// standard report: the text on standard error and in a message box.
using ErrorReporter = std::function<void(const QString&)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);
