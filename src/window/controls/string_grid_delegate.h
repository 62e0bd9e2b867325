#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

namespace widgets {

class StringGrid;

// Draws the grid's cells (standard look, then the grid's own drawing, then
// the focus frame on top) and remembers the one open cell editor, so that
// writing a cell can hand the new text to it. The editor asks an on-screen
// keyboard for what the grid asks (its input method hints).
class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit StringGridDelegate(StringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    bool eventFilter(QObject* editor, QEvent* event) override;

    QWidget* editor() const { return editor_.data(); }
    QModelIndex editorIndex() const { return editorIndex_; }

private:
    StringGrid* grid_;
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex editorIndex_;
};

} // namespace widgets
