#pragma once

#include <QFont>
#include <QString>

namespace canvas {

// The one typeface of the window and the picture: DejaVu Sans, whose
// proportions come closest to those of the font the lesson was designed
// with. It is compiled into the program and known under a family name of
// its own, so that no installed font, no other version of it and no font
// configuration can stand in for it.
QString LessonFamily();

// Makes the compiled-in faces (book, bold, bold oblique) known to the
// application object's font database; a new application object gets them
// anew. Does nothing without a GUI application object.
void RegisterLessonFont();

// The glyphs' hinting, given rather than left to the machine: light, vertical
// only, as Debian's font configuration has it, which Qt's FreeType engine
// would otherwise decide differently on Windows (full hinting) and a font
// configuration differently on each Linux desktop.
inline constexpr QFont::HintingPreference LessonHinting = QFont::PreferVerticalHinting;

// The lesson's typeface at a character height in pixels (of the window's
// layout, device pixels only where the screen does not scale).
QFont LessonFont(int pixels, bool bold = false, bool italic = false);

} // namespace canvas
