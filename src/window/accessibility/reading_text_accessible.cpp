/*
 * Presents a plain text edit to screen readers through Qt's accessible text interface, with lines
 * taken from the layout as it is wrapped. Offsets count characters of the whole document, and each
 * answer is read from the edit when asked for, so nothing here can go stale. lineAt turns an
 * offset into a screen line, textAtOffset reads that line, and the variants for before and after
 * step just outside the line and go through textAtOffset again. Caret and selection requests
 * change a copy of the edit's text cursor, which takes effect only when it is set back.
 */
#include "accessibility/reading_text_accessible.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace widgets {

ReadingTextAccessible::ReadingTextAccessible(QPlainTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

// The cast holds because the constructor takes nothing but a QPlainTextEdit.
QPlainTextEdit* ReadingTextAccessible::edit() const
{
    return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State ReadingTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ReadingTextAccessible::text(QAccessible::Text t) const
{
    // The whole text is the value; name, description and the rest come from the widget as usual.
    if (t == QAccessible::Value) {
        return edit()->toPlainText();
    }
    return QAccessibleWidget::text(t);
}

void* ReadingTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The text interface is a second base class, so the cast shifts the pointer; a bare `this`
        // would hand the caller the wrong address.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void ReadingTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // There is at most one selection, index 0. Its start is the smaller offset even where it was
    // made backwards; without one both offsets are 0.
    const QTextCursor cursor = edit()->textCursor();
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

int ReadingTextAccessible::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void ReadingTextAccessible::addSelection(int startOffset, int endOffset)
{
    // The edit holds a single selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void ReadingTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        QTextCursor cursor = edit()->textCursor();
        // Clearing moves the anchor to the caret, so the caret stays where it is.
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
}

void ReadingTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = edit()->textCursor();
    // The first call puts anchor and caret at the start, the second moves the caret alone. Both
    // offsets are clamped: in a text of 10 characters, 4 to 50 selects 4 to 10.
    cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

int ReadingTextAccessible::cursorPosition() const
{
    return edit()->textCursor().position();
}

void ReadingTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = edit()->textCursor();
    // Without KeepAnchor the anchor moves too, so a selection is given up.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    edit()->setTextCursor(cursor);
}

QString ReadingTextAccessible::text(int startOffset, int endOffset) const
{
    // The end is exclusive: 3 to 7 reads four characters.
    return edit()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int ReadingTextAccessible::characterCount() const
{
    // A paragraph break counts as one character. The result is also the last valid caret place,
    // behind the last character, which is why the clamps include it.
    return int(edit()->toPlainText().size());
}

// A screen line ends after its last character, which takes the paragraph's
// line break with it on the paragraph's last line.
std::pair<int, int> ReadingTextAccessible::lineAt(int offset) const
{
    const QTextBlock block = edit()->document()->findBlock(std::clamp(offset, 0, characterCount()));
    const QTextLayout* layout = block.layout();
    // A paragraph not laid out has no lines; the empty range at the offset then reads as no text.
    if (!block.isValid() || layout == nullptr || layout->lineCount() == 0) {
        return {offset, offset};
    }
    // The layout counts from the start of its paragraph, the callers from the start of the
    // document.
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    const QTextLine found = line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
    const int start = block.position() + found.textStart();
    const bool last = found.lineNumber() == layout->lineCount() - 1;
    // A last line starting at 20 with 15 characters, in a paragraph at 100, runs from 120 to 136,
    // its break included. The document's last paragraph has no break, so there the minimum takes
    // the extra one off again.
    const int end = std::min(block.position() + found.textStart() + found.textLength() + (last ? 1 : 0), characterCount());
    return {start, end};
}

QString ReadingTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    // Only lines depend on the wrapping; other boundaries are left to Qt.
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const auto [start, end] = lineAt(offset);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString ReadingTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int start = lineAt(offset).first;
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return QString();
    }
    // One before the start is the last character of the line above: for a line from 20 to 35 this
    // asks for the line at 19.
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString ReadingTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int end = lineAt(offset).second;
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return QString();
    }
    // The end is exclusive, so it is already the first character of the next line.
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// Where the character is drawn on the screen: from the caret's place before
// it to the caret's place after it, on its line.
QRect ReadingTextAccessible::characterRect(int offset) const
{
    // The place behind the last character is valid for the caret but holds no character.
    if (offset < 0 || offset >= characterCount()) {
        return QRect();
    }
    // A cursor of its own leaves the visible caret and the selection alone.
    QTextCursor cursor(edit()->document());
    cursor.setPosition(offset);
    const QRect before = edit()->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    const QRect after = edit()->cursorRect(cursor);
    // Carets at 40 and 48 on one line give a width of 8. Where the next caret is on another line
    // the difference means nothing, so the width is 1.
    const int width = after.top() == before.top() ? std::max(1, after.left() - before.left()) : 1;
    const QRect inViewport(before.topLeft(), QSize(width, before.height()));
    return QRect(edit()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int ReadingTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = edit()->viewport()->mapFromGlobal(point);
    // cursorForPosition finds the nearest character for a point anywhere, so points outside must
    // be turned away first.
    if (!edit()->viewport()->rect().contains(inViewport)) {
        return -1;
    }
    return edit()->cursorForPosition(inViewport).position();
}

void ReadingTextAccessible::scrollToSubstring(int startIndex, int)
{
    // The view follows the caret, so scrolling moves it; the end index is not used.
    setCursorPosition(startIndex);
    edit()->ensureCursorVisible();
}

QString ReadingTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

} // namespace widgets
