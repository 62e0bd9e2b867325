#pragma once

#include <QLabel>
#include <QLineEdit>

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

} // namespace widgets
