// Which handler each control's events run, as the window's layout binds
// them. Controls not named here react to nothing.
#include "app/tfinter.h"

#include "platform/controls.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/spin_button.h"
#include "platform/spin_edit.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// Both arrows of a spin button run one handler, which asks the button which
// part is held.
void BindSpin(platform::SpinButton* spin, TFInter* window, void (TFInter::*handler)())
{
    QObject::connect(spin, &platform::SpinButton::topClick, window, handler);
    QObject::connect(spin, &platform::SpinButton::bottomClick, window, handler);
}

// A check box's click event follows its tick, whether the user or the
// program changed it.
void BindCheck(QCheckBox* box, TFInter* window, void (TFInter::*handler)())
{
    // The new state is not passed on, since the handler takes no argument. A setChecked that
    // changes nothing emits no signal and so runs no handler.
    QObject::connect(box, &QCheckBox::toggled, window, handler);
}
} // namespace

// Needs the controls to exist already: connecting a null control only warns and leaves it dead,
// and the call through SG1 would dereference null. Call it once per window, because a second call
// would connect everything twice and run each handler twice per event.
void TFInter::BindEvents()
{
    // Neuwert runs inside the resize itself, while the paint box's own resize below only requests
    // a rendering for when control returns to the event loop.
    connect(P12, &platform::Panel::resized, this, &TFInter::Neuwert);
    connect(PaintBox1, &platform::PaintBox::resized, this, &TFInter::RequestRepaint);
    connect(PaintBox1, &platform::PaintBox::mouseDown, this, &TFInter::PB1MD);
    connect(PaintBox1, &platform::PaintBox::mouseMove, this, &TFInter::PB1MM);
    connect(PaintBox1, &platform::PaintBox::mouseUp, this, &TFInter::PB1MU);
    connect(Co2, &QComboBox::currentTextChanged, this, &TFInter::Darstellung);
    connect(Co3, &QComboBox::currentTextChanged, this, &TFInter::Darstellung);

    // Two buttons share ksclick, which is not told which one was pressed. Unlike toggled, clicked
    // is not emitted when the program calls setChecked.
    connect(SpeedButton1, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(S14, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(S16, &QToolButton::clicked, this, &TFInter::miC);
    connect(S10, &QToolButton::clicked, this, &TFInter::S4C);

    connect(Timer1, &platform::Timer::tick, this, &TFInter::Timer1Timer);
    connect(D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Rx1, &platform::SpinEdit::changed, this, &TFInter::Rx1C);
    connect(rx2, &platform::SpinEdit::changed, this, &TFInter::Rx2C);

    connect(SG1, &platform::StringGrid::clicked, this, &TFInter::B3Click);
    // This is a callback, not a connection, so Qt does not drop it when the window goes; it holds
    // the bare window pointer and must not be called after that.
    SG1->setDrawCell([this](QPainter& painter, int col, int row, const QRect& rect) {
        SG1DrawCell(painter, col, row, rect);
    });
    BindCheck(CB7, this, &TFInter::CB7Click);
    connect(D3, &QPushButton::clicked, this, &TFInter::D3Click);

    BindOptionEvents();
}

void TFInter::BindOptionEvents()
{
    BindCheck(CB1, this, &TFInter::CB1Click);
    for (QCheckBox* box : {CB2, CB3, CB4, CB5, CB6}) {
        BindCheck(box, this, &TFInter::Darstellung);
    }
    // A radio button's click event comes when it becomes the selected one.
    for (QRadioButton* radio : {r1, R2, R3, R4, R5, R6, r7}) {
        // Moving the selection from r1 to R2 emits toggled twice, false from r1 and true from R2;
        // the test lets only the second through, so r1Click runs once.
        connect(radio, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                r1Click();
            }
        });
    }
    connect(TB1, &platform::TrackBar::changed, this, &TFInter::TB1C);
    connect(TB2, &platform::TrackBar::changed, this, &TFInter::TB2C);
    connect(TB3, &platform::TrackBar::changed, this, &TFInter::TB3C);
    connect(TB4, &platform::TrackBar::changed, this, &TFInter::TB4C);
    connect(TB6, &platform::TrackBar::changed, this, &TFInter::TB6C);
    connect(TB7, &platform::TrackBar::changed, this, &TFInter::TB7C);
    connect(TB8, &platform::TrackBar::changed, this, &TFInter::TB8C);
    // The handler numbers do not follow the button names from Rx3 on: the button beside TB3 is
    // Rx3, but its handler is S17C.
    BindSpin(s13, this, &TFInter::S13C);
    BindSpin(s15, this, &TFInter::S15C);
    BindSpin(Rx3, this, &TFInter::S17C);
    BindSpin(Rx4, this, &TFInter::S22C);
    BindSpin(Rx5, this, &TFInter::S24C);
    BindSpin(Rx6, this, &TFInter::S26C);
    BindSpin(Rx8, this, &TFInter::Rx8BC);
    // textChanged also fires when the program sets the text, so E1Change can run without any
    // typing.
    connect(E1, &QLineEdit::textChanged, this, &TFInter::E1Change);
    connect(E2, &QLineEdit::textChanged, this, &TFInter::E1Change);
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
}
