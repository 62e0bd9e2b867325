#pragma once

#include "controls/align.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace widgets {

// A flat panel: a coloured area with an optional caption that lays out its
// aligned children (see align.h) whenever its size changes or one of them is
// shown or hidden.
class Panel : public QWidget, public ReportsResize {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // Left-justified instead of centred.
    void setCaptionLeft(bool left);

    void reportResize() override { emit resized(); }

signals:
    // OnResize of the old toolkit: the size changed; the children are already
    // laid out anew.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor color_ = QColor(240, 240, 240);
    QString caption_;
    bool captionLeft_ = false;
};

} // namespace widgets
