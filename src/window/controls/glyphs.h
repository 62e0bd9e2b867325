#pragma once

#include <QImage>
#include <QPixmap>

namespace widgets {

// The pictures of the tool buttons, drawn in code. As with the old
// toolkit's glyphs, the colour of the bottom-left pixel is transparent.
QImage FineGridGlyph();   // 17x17, olive lattice on white
QImage CoarseGridGlyph(); // 17x17, black lattice on white
QImage AxesGlyph();       // 20x20, axes with arrow heads and a blue curve on grey

// The picture with the bottom-left pixel's colour made transparent.
QPixmap TransparentGlyph(const QImage& picture);

} // namespace widgets
