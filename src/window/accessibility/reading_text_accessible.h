#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace widgets {

// A plain text to read ("Beschreibung") as screen readers see it: its text
// with the place of every character where it is drawn, and its lines as
// they are wrapped on the screen, so that a reader's review goes line by
// line from top to bottom and the caret reads in the text's order. Qt's own
// interface places each paragraph's characters as if it were the first, one
// over the other. The text cannot be edited, only selected.
class ReadingTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadingTextAccessible(QPlainTextEdit* edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QPlainTextEdit* edit() const;
    // The screen line that holds `offset`: its start and end.
    std::pair<int, int> lineAt(int offset) const;
};

} // namespace widgets
