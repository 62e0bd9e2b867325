#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// The learner's figure in the frame suite's screenshots of the client area:
// three points A, B, C placed with S at its start, and what becomes of them.
namespace e2e::frame {

inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor PanelGrey(240, 240, 240);

// Paint-box places of A, B, C and of their images in S at (386, 336).
inline const QPoint PointsPlaced[] = {{486, 236}, {586, 186}, {436, 486}};
inline const QPoint ImagesOfThem[] = {{286, 436}, {186, 486}, {336, 186}};
inline const QPoint StartOfS(386, 336);

// A marker of the colour around a paint-box position.
bool MarkerAt(const QImage& image, QPoint at, const QColor& colour);

// All three points and their images where they were placed.
bool FigureDrawn(const QImage& image);

// None of the three points where it was placed.
bool FigureGone(const QImage& image);

// Laid out at the client area's own size, not cut off: the control column
// runs down the right edge to the bottom, and no point is left anywhere.
bool LaidOutAfresh(const QImage& image);

} // namespace e2e::frame
