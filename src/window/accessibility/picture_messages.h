#pragma once

#include "accessibility/picture_accessible.h"

#include <QString>

namespace widgets {

// What a screen reader is told of a change of the picture, in words, from
// what the picture showed when it was last told and what it shows now:
// points set ("A gesetzt bei x 2, y 3, Bildpunkt A Strich bei x minus 2,
// y minus 3") and deleted ("B gelöscht"), T and the second images shown or hidden, a point picked
// up and put down (a centre with the images it made), a point that moved,
// a centre typed anew into the table with its images, a refused key, and
// after a key the pointer's new place with the point it lands on, as short
// as the step allows. The centres moved by the animation, and a point dragged by the
// mouse until it is put down, are not told. Empty where nothing worth telling changed.
QString DescribeChange(const PictureContents& before, const PictureContents& now);

} // namespace widgets
