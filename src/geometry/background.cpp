#include "geometry/background.h"

#include "geometry/grid_axes.h"

#include <algorithm>
#include <cstring>

namespace geometry {

void DrawBackground(const RenderContext& context, BackgroundLayers layers)
{
    platform::Canvas& canvas = context.canvas;
    canvas.setBrushColour(platform::colour::White);
    canvas.setPenColour(platform::colour::Black);
    canvas.setPenWidth(1);
    canvas.setPenStyle(platform::PenStyle::Solid);
    // The outline of this rectangle falls just outside the panel.
    canvas.rectangle(-1, -1, context.panelWidth + 1, context.panelHeight + 1);
    canvas.setFont(platform::CanvasFont{});
    if (layers.coarseGrid) {
        DrawCoarseGrid(context);
    }
    if (layers.fineGrid) {
        DrawFineGrid(context);
    }
    if (layers.axes) {
        DrawAxes(context);
    }
}

void BackgroundCache::draw(const RenderContext& context, BackgroundLayers layers)
{
    platform::Canvas& canvas = context.canvas;
    QImage& image = canvas.image();
    const Key key{image.size(),         image.format(),      canvas.state(), context.panelWidth, context.panelHeight,
                  context.paintWidth,   context.paintHeight, context.Origin, context.AxisX,      layers};
    const bool untouched = key_ == key && finishedImage_ == image.cacheKey();
    finishedImage_.reset();
    canvas.setDamage(nullptr);
    if (untouched) {
        restoreDamage(image);
        canvas.setState(stateAfter_);
    } else if (key_ == key) {
        if (!image.isNull()) {
            std::memcpy(image.bits(), pixels_.constBits(), size_t(pixels_.sizeInBytes()));
        }
        canvas.setState(stateAfter_);
    } else {
        key_.reset();
        DrawBackground(context, layers);
        pixels_ = image.copy();
        stateAfter_ = canvas.state();
        key_ = key;
    }
    drawnOver_.clear();
    canvas.setDamage(&drawnOver_);
}

void BackgroundCache::finish(platform::Canvas& canvas)
{
    canvas.setDamage(nullptr);
    finishedImage_ = canvas.image().cacheKey();
}

void BackgroundCache::restoreDamage(QImage& image) const
{
    auto* target = reinterpret_cast<QRgb*>(image.bits());
    const auto* source = reinterpret_cast<const QRgb*>(pixels_.constBits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const auto& runs = drawnOver_.runs();
    // Most runs are a pixel or two on rows far apart; fetching a few runs
    // ahead hides the wait for memory.
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i + Ahead < runs.size()) {
            const qsizetype next = qsizetype(runs[i + Ahead].y) * stride + runs[i + Ahead].first;
            __builtin_prefetch(source + next);
            __builtin_prefetch(target + next, 1);
        }
        const platform::Damage::Run& run = runs[i];
        const qsizetype offset = qsizetype(run.y) * stride + run.first;
        for (qsizetype k = 0; k <= run.last - run.first; ++k) {
            target[offset + k] = source[offset + k];
        }
    }
}

} // namespace geometry
