// The button D1 draws a guide grid over the picture on the screen, which
// stays there until the next rendering replaces the whole picture.
#include "interaction/guide_grid.h"

#include "app/tfinter.h"
#include "platform/canvas.h"
#include "platform/paint_box.h"

#include <QPushButton>

namespace interaction {

std::vector<QLine> GuideGridLines(int width, int height)
{
    std::vector<QLine> lines;
    for (int x = GuideSpacing; x == GuideSpacing || x <= width; x += GuideSpacing) {
        lines.emplace_back(x, 1, x, height);
    }
    for (int y = GuideSpacing; y == GuideSpacing || y <= height; y += GuideSpacing) {
        lines.emplace_back(1, y, width, y);
    }
    return lines;
}

} // namespace interaction

// Qt lets the paint box draw only in its paint event, which shows the back
// buffer as it stands; so the grid goes into the image on the screen and
// the paint box is asked to show it again. No rendering: the grid stays
// until the next one. The scene notices that its image was written outside
// a rendering and puts its whole background back then.
void TFInter::B1C()
{
    platform::Canvas screen(BackBuffer);
    Button1Clickx(screen);
    PaintBox1->update();
}

// While the grid is drawn the button reads "Abbruch". The gaps of the
// dotted lines leave the picture under them as it is.
void TFInter::Button1Clickx(platform::Canvas& canvas)
{
    State.DrawReady = false;
    D1->setText(QStringLiteral("Abbruch"));
    canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    if (State.GridOn) {
        canvas.setPenColour(platform::colour::Silver);
        canvas.setPenStyle(platform::PenStyle::Dotted);
        for (const QLine& line : interaction::GuideGridLines(PaintBox1->width(), PaintBox1->height())) {
            canvas.line(line.x1(), line.y1(), line.x2(), line.y2());
        }
        canvas.setPenStyle(platform::PenStyle::Solid);
        canvas.setPenColour(platform::colour::Black);
    }
    State.DrawReady = true;
    D1->setText(QStringLiteral("Darstellung"));
}
