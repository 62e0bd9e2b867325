#pragma once

#include <QString>

// What F1 tells of the keys, for each kind of place the focus can be in:
// one text, said by the screen reader and shown beside the focus. Written
// for the ear as well as the eye, so keys are named in words ("Steuerung Z")
// and no mark needs reading aloud.
namespace interaction {

enum class KeyPlace {
    DrawingArea,
    Table,
    ToolButton,
    CheckBox,
    RadioButton,
    SpinEdit,
    PushButton,
    Text,
    Elsewhere,
};

// The keys of that place, then those that act anywhere.
QString KeyHelp(KeyPlace place);

} // namespace interaction
