#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace widgets {

// A label that sizes itself to its caption, like the old toolkit's labels.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    // The caption as given; a "\r\n" in it breaks the line on screen.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

private:
    QString caption_;
};

// A one-line edit; with `setUpperCase` typed letters become capitals.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    void setUpperCase(bool upper);
};

// A flat tool button that switches a layer of the picture on and off. It is
// checkable, so that a screen reader hears whether its layer shows, but it
// is drawn as a plain push button whatever its state, as the old toolkit's
// speed buttons were: the picture shows the state already.
class LayerButton : public QToolButton {
    Q_OBJECT

public:
    explicit LayerButton(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
};

} // namespace widgets
