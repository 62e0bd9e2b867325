#pragma once

#include "canvas/canvas.h"
#include "geometry/background.h"
#include "geometry/scene.h"

#include <QImage>
#include <QRect>
#include <QRegion>

namespace geometry {

// Owns the back buffer the scene is rendered into, the background cache
// that spares most of that work, and the count of renderings. The window's
// paint box shows the back buffer; nothing else draws on it except through
// drawOver().
class Renderer {
public:
    struct Result {
        SceneResult scene;
        // Where the picture may differ from the last rendering's, in
        // paint-box pixels; only this part needs to reach the screen.
        QRegion changed;
    };

    // Sizes the back buffer to the panel at the inputs' device pixel ratio
    // and renders the whole scene into it.
    Result render(const SceneInputs& inputs);

    // The finished picture: the size of the panel P12 at the last rendering,
    // in device pixels at its device pixel ratio.
    const QImage& backBuffer() const { return backBuffer_; }
    // Renderings so far; tests read it to tell whether an event repainted.
    quint64 renderings() const { return renderings_; }

    // A canvas over the back buffer, for drawing over the picture outside a
    // rendering (D1's guide grid); the next rendering puts the background
    // back where it drew, as where the figure did.
    canvas::Canvas drawOver();

private:
    QImage backBuffer_{0, 0, QImage::Format_RGB32};
    BackgroundCache background_;
    quint64 renderings_ = 0;
};

} // namespace geometry
