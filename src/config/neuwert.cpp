// Reading the lesson script: the titles once at start, and the frame reset
// with the configuration of the control column on every resize of P12.
#include "app/tfinter.h"

#include "app/error_report.h"
#include "platform/paint_box.h"
#include "platform/string_list.h"
#include "platform/timer.h"

#include <QPushButton>

#include <exception>

void TFInter::listeerstellen()
{
    TitleList->clear();
    TitleIndex = 0;
}

void TFInter::Neuwert()
{
    State.Configuring = true;
    try {
        State.DrawReady = true;
        D1->setText(QStringLiteral("Darstellung"));
        State.SimulationOn = false;
        Timer1->setInterval(0);
        D2->setText(QStringLiteral("Simulation"));
        State.ScaleFactor = geometry::ScaleFactorFor(PaintBox1->width(), PaintBox1->height());
        geometry::ResetPointTable(State.PointTable, State.PointCount, State.ScaleFactor);
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    }
    Darstellung();
    State.Configuring = false;
}
