/*
 * Draws two stacked arrow buttons in one widget and turns a held left button into a run of click
 * signals. A press sets held_, fire reads it to choose the signal, painting shows that half
 * sunken, and the release clears it. The timer calls repeat until the release stops it.
 */
#include "controls/spin_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace widgets {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    repeatTimer_.setSingleShot(false);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
}

// Sends one click without the timer; held_ is set only because fire reads it.
void SpinButton::click(Part part)
{
    held_ = part;
    fire();
    held_ = Part::None;
}

void SpinButton::fire()
{
    if (held_ == Part::Top) {
        emit topClick();
    } else if (held_ == Part::Bottom) {
        emit bottomClick();
    }
}

void SpinButton::repeat()
{
    // The first timeout comes after RepeatDelayMs; from here on RepeatIntervalMs applies.
    repeatTimer_.setInterval(RepeatIntervalMs);
    fire();
}

SpinButton::Part SpinButton::partAt(int y) const
{
    // An odd height gives the spare row to the bottom: 15 pixels split into 7 and 8, as in
    // paintEvent.
    return y < height() / 2 ? Part::Top : Part::Bottom;
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    held_ = partAt(int(event->position().y()));
    update();
    // Started before fire, so that a release handled while a slot runs an event loop can still
    // stop it.
    repeatTimer_.start(RepeatDelayMs);
    fire();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    repeatTimer_.stop();
    held_ = Part::None;
    update();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect parts[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    const Part kinds[2] = {Part::Top, Part::Bottom};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = parts[i];
        button.state |= held_ == kinds[i] ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = parts[i].adjusted(4, 2, -4, -2);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}

} // namespace widgets
