// What screen readers hear of the window beyond the controls' own texts:
// names of the controls that show only a picture or whose caption serves
// two of them, the coordinate table's editable cells, and the picture's
// points with their coordinates, in the texts the table writes.
#include "app/lesson_window.h"

#include "geometry/drawn_points.h"
#include "geometry/figure.h"
#include "geometry/labels.h"
#include "interaction/hit_test.h"
#include "platform/window_system.h"
#include "table/coordinate_table.h"
#include "table/table_shape.h"
#include "widgets/accessible_events.h"
#include "widgets/accessible_factory.h"
#include "widgets/announcer.h"
#include "widgets/paint_box.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
// The lesson's window is a window, which Qt tells only of its own window
// classes.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(LessonWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<LessonWindow*>(object), QAccessible::Window);
    }
    return nullptr;
}

// Where the window lies in a document that readers read instead (the
// browser's page), the announcer's words go there, and the drawing area,
// which a learner has to find, has its place there.
void TellTheDocument(QWidget* drawingArea)
{
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    if (!system.HasOwnAccessibilityTree()) {
        return;
    }
    widgets::SetAccessibleEventSink([&system](QAccessibleEvent& event) {
        QAccessibleInterface* about = event.accessibleInterface();
        if (event.type() == QAccessible::ObjectShow && about != nullptr &&
            about->role() == QAccessible::Notification) {
            system.Announce(about->text(QAccessible::Name));
        }
    });
    system.ShowInDocument(drawingArea);
}
} // namespace

void LessonWindow::describeForScreenReaders()
{
    widgets::InstallAccessibleInterfaces();
    QAccessible::installFactory(WindowInterface);
    axesButton->setAccessibleName(QStringLiteral("Achsen"));
    secondAxesButton->setAccessibleName(QStringLiteral("Achsen"));
    fineGridButton->setAccessibleName(QStringLiteral("Feines Gitter"));
    coarseGridButton->setAccessibleName(QStringLiteral("Gitter"));
    // One label, L6, stands under both spin edits.
    delayEdit->setAccessibleName(QStringLiteral("Verzögerung"));
    stepWidthEdit->setAccessibleName(QStringLiteral("Schrittweite"));
    descriptionText->setAccessibleName(QStringLiteral("Beschreibung"));
    coordinateTable->setAccessibleName(QStringLiteral("Koordinatentabelle"));
    coordinateTable->setTypedCells([](int col, int row) { return row > 0 && table::IsTypedColumn(col); });
    coordinateTable->setCellTitle([grid = coordinateTable](int col, int row) {
        return table::CellTitle(grid->cell(col, 0), col, row);
    });
    // One point a row for a reader, told how the screen shows them.
    coordinateTable->setColumnGroups(table::GroupWidth, [](int col, int row) { return table::PointOfCell(col, row); });
    coordinateTable->setAccessibleDescription(
        QStringLiteral("Je Punkt eine Zeile mit Punkt, x und y. Auf dem Bildschirm stehen in jeder Zeile drei Punkte "
                       "nebeneinander: links S, T, A bis C, in der Mitte D bis H, rechts die Bildpunkte A' bis E'. "
                       "Gelbe Zellen sind eingebbar."));
    drawingArea->setAccessibleName(QStringLiteral("Zeichenfläche"));
    drawingArea->setAccessibleContents([this] { return pictureForScreenReaders(); });
    // The white strip along the bottom carries what the window tells.
    new widgets::Announcer(bottomStrip);
    TellTheDocument(drawingArea);
}

void LessonWindow::notePlacesSetAnew()
{
    ++placesSetAnew_;
}

void LessonWindow::tellRefusal(const QString& why)
{
    refusal_ = why;
    ++refusals_;
    drawingArea->accessibleContentsChanged();
}

namespace {
using Kind = widgets::PictureItem::Kind;

Kind KindOf(int key)
{
    if (key == geometry::IndexS || key == geometry::IndexT) {
        return Kind::Centre;
    }
    if (key >= geometry::SecondImageKey(1)) {
        return Kind::SecondImage;
    }
    return key >= geometry::ImageKey(1) ? Kind::Image : Kind::Point;
}
} // namespace

// The points as the last rendering drew them, the keyboard pointer in world
// units with the point it is on, and what is carried.
widgets::PictureContents LessonWindow::pictureForScreenReaders() const
{
    const bool secondReflection = secondReflectionCheck->isChecked();
    const geometry::FigureImages images =
        geometry::ReflectFigure(State.PointTable, State.PointCount, secondReflection);
    const int32_t origin = State.Origin();
    widgets::PictureContents contents;
    for (const geometry::DrawnPoint& point :
         geometry::DrawnPoints(State.PointTable, State.PointCount, images, secondReflection)) {
        const geometry::PaintPoint at = geometry::ToPaint(point.at, State.ShiftX);
        widgets::PictureItem item;
        item.key = point.key;
        item.name = table::PointWithCoordinates(point.label, point.at, origin);
        item.at = QPoint(at.x, at.y);
        item.layer = point.layer;
        item.label = point.label;
        item.place = table::Coordinates(point.at, origin);
        item.kind = KindOf(point.key);
        if (item.kind == Kind::Point) {
            item.imageKey = geometry::ImageKey(point.key);
            item.secondImageKey = geometry::SecondImageKey(point.key);
        }
        contents.items.push_back(item);
    }
    const QPoint pointer = drawingArea->keyboardPointer();
    contents.pointerPlace = table::Coordinates(geometry::ToStored({pointer.x(), pointer.y()}, State.ShiftX), origin);
    contents.under = interaction::HitAt(State.PointTable, State.PointCount, State.ShiftX, pointer.x(), pointer.y())
                         .value_or(-1);
    contents.held = State.Dragging ? State.HitIndex() : -1;
    contents.notice = refusal_;
    contents.notices = refusals_;
    contents.edits = placesSetAnew_;
    return contents;
}
