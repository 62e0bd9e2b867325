#pragma once

#include <QObject>

class QWidget;

namespace widgets {

// The keys of a group of radio buttons, among the buttons its panel shows
// whole (keyboard_reach.h). The group is one stop of the Tab key, at the
// selected button, as on other desktops (Qt would stop at each button until
// one had the focus). The arrow keys move the focus, and the selection with
// it, to the previous (up, left) or next (down, right) shown button in the
// order of the panel's children; Qt's own arrows would also select buttons
// that the panel cuts off, which the learner never saw. At either end of the
// shown buttons an arrow does nothing.
class RadioGroupKeys : public QObject {
    Q_OBJECT

public:
    // The radio buttons among the children of `panel`.
    explicit RadioGroupKeys(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOneTabStop();
    bool arrow(QObject* watched, int key);

    QWidget* panel_;
};

} // namespace widgets
