#pragma once

#include "app/error_report.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class LessonWindow;

namespace probe {

// A lesson script around `commands`: an opening "[" line, the title, the
// header "[1", the visibility mask, the command block closed by "[", the
// description and its closing line.
QStringList Lesson(const QStringList& commands, const QString& mask = QStringLiteral("1111111111111"),
                   const QStringList& description = {QStringLiteral("Beschreibung")});

// The lines of a memo; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit* memo);

// The panels of the control column that are shown, from the top.
QStringList ShownColumnPanels(const LessonWindow& window);

// A value of the window as text, named "Control.property" (text, height,
// width, left, shown, checked; for sliders range, position, frequency; for
// SG1 headings; for M2 lines) or "State.Field", "HelpContext", "column".
// Lists are joined with "|". An unknown name gives "?name".
QString Value(const LessonWindow& window, const QString& name);

// Collects the error reports of its lifetime instead of showing them.
class CollectedReports {
public:
    CollectedReports();
    ~CollectedReports();
    CollectedReports(const CollectedReports&) = delete;
    CollectedReports& operator=(const CollectedReports&) = delete;

    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
    ErrorReporter previous_;
};

} // namespace probe
