/*
 * Adapts three Qt widgets to the lesson window by changing what they display or accept, while the
 * state behind them stays with the widget.
 */
#include "controls/controls.h"

#include <QStyleOptionToolButton>
#include <QValidator>

namespace widgets {

namespace {
// Turns typed letters into capitals before the edit takes them, so the
// change event sees only the final text.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        // Rewrites the text in place and accepts it, so no input is refused.
        input = input.toUpper();
        return Acceptable;
    }
};
} // namespace

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    // Works on a copy, so caption() still returns the "\r\n" as given.
    setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    adjustSize();
}

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::setUpperCase(bool upper)
{
    // The edit is the validator's parent and frees it; null lets letters stay as typed.
    setValidator(upper ? new UpperCaseValidator(this) : nullptr);
}

LayerButton::LayerButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

void LayerButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    // Must follow the base call, which fills in the state. Only the drawing option loses the flag;
    // isChecked() is unaffected.
    option->state &= ~QStyle::State_On;
}

} // namespace widgets
