#pragma once

#include <QByteArray>
#include <QString>

namespace canvas {

// A TrueType or OpenType font file whose family is called `to` where it
// was called `from`: in the family, full name and unique name records of
// its name table, in the records written in UTF-16 or in the Macintosh's
// 8-bit letters. The glyphs and every other table stay byte for byte.
// A file that cannot be read as such a font comes back unchanged. The
// build gives the compiled-in faces of the lesson's typeface their name
// with it (tools/rename_font_family.cpp).
QByteArray RenameFontFamily(const QByteArray& font, const QString& from, const QString& to);

} // namespace canvas
