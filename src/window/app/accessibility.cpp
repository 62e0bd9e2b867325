// What screen readers hear of the window beyond the controls' own texts:
// names of the controls that show only a picture or whose caption serves
// two of them, the coordinate table's editable cells, and the picture's
// points with their coordinates, in the texts the table writes.
#include "app/lesson_window.h"

#include "accessibility/accessible_events.h"
#include "accessibility/accessible_factory.h"
#include "accessibility/announcer.h"
#include "accessibility/picture_accessible.h"
#include "accessibility/string_grid_accessible.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"
#include "geometry/drawn_points.h"
#include "geometry/figure.h"
#include "geometry/labels.h"
#include "interaction/hit_test.h"
#include "platform/window_system.h"
#include "table/coordinate_table.h"
#include "table/number_text.h"
#include "table/spoken_text.h"
#include "table/table_shape.h"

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
    // With their units, which the panel shows nowhere.
    delayEdit->setAccessibleName(QStringLiteral("Verzögerung in Millisekunden"));
    stepWidthEdit->setAccessibleName(QStringLiteral("Schrittweite in Pixeln"));
    // Orca names a radio button's group after the panel it lies in.
    radioPanel->setAccessibleName(QStringLiteral("Richtung der Simulation"));
    descriptionText->setAccessibleName(QStringLiteral("Beschreibung"));
    coordinateTable->setAccessibleName(QStringLiteral("Koordinatentabelle"));
    coordinateTable->setTypedCells([](int col, int row) { return row > 0 && table::IsTypedColumn(col); });
    coordinateTable->setCellTitle([grid = coordinateTable](int col, int row) {
        return table::ForTheEar(table::CellTitle(grid->cell(col, 0), col, row));
    });
    // One point a row for a reader, told how the screen shows them.
    coordinateTable->setColumnGroups(table::GroupWidth,
                                     [](int col, int row) { return table::SpokenLabel(table::PointOfCell(col, row)); });
    coordinateTable->setSpokenText(table::ForTheEar);
    coordinateTable->setAccessibleDescription(table::ForTheEar(
        QStringLiteral("Je Punkt eine Zeile mit Punkt, x und y. Auf dem Bildschirm stehen in jeder Zeile drei Punkte "
                       "nebeneinander: links S, T, A bis C, in der Mitte D bis H, rechts die Bildpunkte A' bis E'. "
                       "Die Tasten gehen Zeile für Zeile wie vorgelesen: Pfeil runter zum nächsten Punkt, "
                       "Tabulator durch Punkt, x und y. Gelbe Zellen sind eingebbar.")));
    drawingArea->setAccessibleName(QStringLiteral("Zeichenfläche"));
    new widgets::PictureAnnouncer(drawingArea, [this] { return pictureForScreenReaders(); },
                                  [this] { return heldForScreenReaders(); });
    new widgets::StringGridAnnouncer(coordinateTable);
    // The white strip along the bottom carries what the window tells.
    new widgets::Announcer(bottomStrip);
    TellTheDocument(drawingArea);
}

void LessonWindow::notePlacesSetAnew()
{
    ++placesSetAnew_;
}

void LessonWindow::say(const QString& message)
{
    if (widgets::Announcer* announcer = widgets::Announcer::Of(this)) {
        announcer->say(message);
    }
}

// The translation of the two reflections: twice the way from S to T.
void LessonWindow::tellTranslation()
{
    const int32_t origin = State.Origin();
    const geometry::StoredPoint s = State.PointTable[geometry::IndexS];
    const geometry::StoredPoint t = State.PointTable[geometry::IndexT];
    const auto twice = [](const QString& to, const QString& from) {
        return table::NumberToText(2 * (table::TextToNumber(to) - table::TextToNumber(from)));
    };
    const QString vector = table::SpokenCoordinates(twice(table::StoredXText(t.x, origin), table::StoredXText(s.x, origin)),
                                                    twice(table::StoredYText(t.y, origin), table::StoredYText(s.y, origin)));
    say(table::TranslationWords(translationCheck->isChecked(), secondReflectionCheck->isChecked(), State.PointCount,
                                vector));
}

void LessonWindow::tellCause(const QString& why, bool alone)
{
    cause_ = why;
    causeAlone_ = alone;
    ++causes_;
}

void LessonWindow::tellWhereNow(const QString& where)
{
    then_ = where;
    ++thens_;
}

void LessonWindow::tellRefusal(const QString& why)
{
    refusal_ = why;
    ++refusals_;
    emit drawingArea->accessibleContentsChanged();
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
int LessonWindow::heldForScreenReaders() const
{
    return State.Dragging ? State.HitIndex() : -1;
}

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
        item.place = table::SpokenCoordinates(point.at, origin);
        item.name = table::SpokenPoint(point.label, item.place);
        item.x = table::SpokenX(table::StoredXText(point.at.x, origin));
        item.y = table::SpokenY(table::StoredYText(point.at.y, origin));
        item.at = QPoint(at.x, at.y);
        item.layer = point.layer;
        item.label = table::SpokenLabel(point.label);
        item.kind = KindOf(point.key);
        if (item.kind == Kind::Point) {
            item.imageKey = geometry::ImageKey(point.key);
            item.secondImageKey = geometry::SecondImageKey(point.key);
        }
        contents.items.push_back(item);
    }
    const QPoint pointer = drawingArea->keyboardPointer();
    const geometry::StoredPoint pointerAt = geometry::ToStored({pointer.x(), pointer.y()}, State.ShiftX);
    contents.pointerPlace = table::SpokenCoordinates(pointerAt, origin);
    contents.pointerX = table::SpokenX(table::StoredXText(pointerAt.x, origin));
    contents.pointerY = table::SpokenY(table::StoredYText(pointerAt.y, origin));
    contents.under = interaction::HitAt(State.PointTable, State.PointCount, State.ShiftX, pointer.x(), pointer.y())
                         .value_or(-1);
    contents.held = heldForScreenReaders();
    contents.notice = refusal_;
    contents.notices = refusals_;
    contents.edits = placesSetAnew_;
    contents.cause = cause_;
    contents.causeAlone = causeAlone_;
    contents.causes = causes_;
    contents.then = then_;
    contents.thens = thens_;
    return contents;
}
