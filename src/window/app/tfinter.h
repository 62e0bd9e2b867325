#pragma once

#include "app/shared_state.h"
#include "config/lesson_script.h"
#include "geometry/renderer.h"
#include "widgets/design_size.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLabel;
enum class SliderId;

namespace canvas {
class Canvas;
}

namespace config {
class StringList;
}

namespace widgets {
class Edit;
class Label;
class ListBox;
class PaintBox;
class Panel;
class SpinButton;
class SpinEdit;
class StringGrid;
class Timer;
class TrackBar;
} // namespace widgets

namespace geometry {
struct SceneResult;
}

// The one window of the lesson. Controls carry the short names of the
// window's layout (kind and number: panels P.., sliders TB.., check boxes
// CB.., labels L.., buttons D..), also as their objectName. Every handler is
// a method of this class, defined in a *_handlers.cpp file in the folder of
// its subsystem (lifecycle and layout in app/).
class LessonWindow : public QWidget {
    Q_OBJECT

public:
    // The window configures itself from `script`, the items of ListBox1.
    explicit LessonWindow(const QStringList& script = config::LessonScript(), QWidget* parent = nullptr);
    ~LessonWindow() override;

    static constexpr int DesignWidth = 1001;
    static constexpr int DesignHeight = 701;

    // --- Window fields
    geometry::Renderer SceneRenderer;                   // the back buffer and its background cache
    std::unique_ptr<config::StringList> TitleList;   // lesson titles, sorted
    int TitleIndex = 0;                                // current title in TitleList
    std::unique_ptr<config::StringList> ScriptLines; // working copy of the script
    int HelpContext = 101;                             // help topic of the window
    SharedState State;

    // The scene as last rendered, the size of P12.
    const QImage& backBuffer() const { return SceneRenderer.backBuffer(); }
    // Renderings of the scene so far; tests read it to tell whether an event
    // repainted.
    quint64 renderings() const { return SceneRenderer.renderings(); }

    // --- Frame panels
    widgets::Panel* P5 = nullptr;  // fills the window
    widgets::Panel* P7 = nullptr;  // fills P5
    widgets::Panel* P14 = nullptr; // top bar with the lesson title
    widgets::Panel* P11 = nullptr; // white strip at the bottom
    widgets::Panel* P17 = nullptr; // control column
    widgets::Panel* P12 = nullptr; // drawing area; its resize runs resetLesson

    // --- Top bar
    widgets::Panel* P9 = nullptr;       // "  Körper" with Co2, never shown here
    QComboBox* Co2 = nullptr;            // bodies of another lesson; a change repaints
    widgets::Panel* P1 = nullptr;       // " Typ" with Co3, never shown here
    QComboBox* Co3 = nullptr;            // line pairs of another lesson; a change repaints
    QListWidget* ListBox1 = nullptr;     // hidden; its items are the lesson script
    QLabel* I5 = nullptr;                // hidden, empty picture
    QToolButton* SpeedButton1 = nullptr; // switches the axes
    QToolButton* S16 = nullptr;          // switches the fine grid
    QToolButton* S10 = nullptr;          // switches the coarse grid
    QToolButton* S14 = nullptr;          // switches the axes; in view only when the window is wider

    // --- Drawing area
    widgets::PaintBox* PaintBox1 = nullptr; // shows the back buffer; the mouse edits the points here
    widgets::Panel* P18 = nullptr;          // coordinate table panel, shown by CB7
    widgets::StringGrid* SG1 = nullptr;     // the coordinate table
    widgets::Label* L20 = nullptr;          // "In farbige Zellen können ..."
    QPushButton* D3 = nullptr;               // "Tabelle kopieren"
    widgets::Timer* Timer1 = nullptr;       // the animation's ticks; interval 0 = stopped

    // --- Control column, from the top. The slider rows (P23, P24, P21, P20)
    // are walked through the table in app/slider_family.h.
    widgets::Panel* P22 = nullptr;      // spacer
    widgets::Panel* P23 = nullptr;      // slider 1
    widgets::Label* L2 = nullptr;       // caption of TB1
    widgets::Label* L7 = nullptr;       // position of TB1
    widgets::TrackBar* TB1 = nullptr;   // slider 1
    widgets::SpinButton* s13 = nullptr; // steps TB1
    widgets::Panel* P24 = nullptr;      // slider 2
    widgets::Label* L3 = nullptr;       // caption of TB2
    widgets::Label* L8 = nullptr;       // position of TB2
    widgets::TrackBar* TB2 = nullptr;   // slider 2
    widgets::SpinButton* s15 = nullptr; // steps TB2
    widgets::Panel* P21 = nullptr;      // slider 3
    widgets::Label* L9 = nullptr;       // caption of TB3
    widgets::Label* L10 = nullptr;      // position of TB3
    widgets::TrackBar* TB3 = nullptr;   // slider 3
    widgets::SpinButton* Rx3 = nullptr; // steps TB3
    widgets::Panel* P20 = nullptr;      // slider group of four rows
    widgets::Label* L11 = nullptr;      // caption of TB4
    widgets::Label* L12 = nullptr;      // position of TB4
    widgets::TrackBar* TB4 = nullptr;   // group slider 1
    widgets::SpinButton* Rx4 = nullptr; // steps TB4
    widgets::Label* L14 = nullptr;      // caption of TB6
    widgets::Label* L15 = nullptr;      // position of TB6
    widgets::TrackBar* TB6 = nullptr;   // group slider 2
    widgets::SpinButton* Rx5 = nullptr; // steps TB6
    widgets::Label* L17 = nullptr;      // caption of TB7
    widgets::Label* L18 = nullptr;      // position of TB7
    widgets::TrackBar* TB7 = nullptr;   // group slider 3
    widgets::SpinButton* Rx6 = nullptr; // steps TB7
    widgets::Label* tb8x = nullptr;     // caption of TB8
    widgets::Label* tb8y = nullptr;     // position of TB8, in degrees
    widgets::TrackBar* TB8 = nullptr;   // group slider 4
    widgets::SpinButton* Rx8 = nullptr; // steps TB8
    widgets::Panel* P25 = nullptr;      // input fields of other lessons
    widgets::Label* L4 = nullptr;       // caption of E1
    widgets::Label* L5 = nullptr;       // caption of E2
    widgets::Label* L19 = nullptr;      // caption of E3
    widgets::Label* L13 = nullptr;      // caption of E4
    widgets::Edit* E1 = nullptr;        // typed letters become capitals
    widgets::Edit* E2 = nullptr;
    widgets::Edit* E3 = nullptr;
    widgets::Edit* E4 = nullptr;
    widgets::Panel* P15 = nullptr;      // table switch
    QCheckBox* CB7 = nullptr;            // "Tabelle anzeigen"
    widgets::Panel* P27 = nullptr;      // button D1
    QPushButton* D1 = nullptr;           // "Darstellung": the guide grid over the picture
    widgets::Panel* P28 = nullptr;      // simulation
    widgets::SpinEdit* Rx1 = nullptr;   // delay between steps, milliseconds
    widgets::SpinEdit* rx2 = nullptr;   // step width, pixels
    widgets::Label* L6 = nullptr;       // "Verzögerung    Schrittweite"
    QPushButton* D2 = nullptr;           // "Simulation" / "Stopp"
    widgets::Panel* P13 = nullptr;      // radio buttons
    QRadioButton* r1 = nullptr;          // "waagerecht": S sweeps horizontally
    QRadioButton* R2 = nullptr;          // "senkrecht": S sweeps vertically
    QRadioButton* R3 = nullptr;          // R3 to r7: other lessons' choices, out of view
    QRadioButton* R4 = nullptr;
    QRadioButton* R5 = nullptr;
    QRadioButton* R6 = nullptr;
    QRadioButton* r7 = nullptr;          // "kepler-galileisch"
    widgets::Panel* P19 = nullptr;      // check boxes
    QCheckBox* CB1 = nullptr;            // "Spiegellinien": mirror lines
    QCheckBox* CB2 = nullptr;            // "2.Punktspiegelung": the second reflection in T
    QCheckBox* CB3 = nullptr;            // "Verschiebung zeigen": the translation arrows
    QCheckBox* CB4 = nullptr;            // CB4 to CB6: other lessons' options, out of view
    QCheckBox* CB5 = nullptr;
    QCheckBox* CB6 = nullptr;
    widgets::Panel* P29 = nullptr;      // results list
    widgets::Panel* P26 = nullptr;      // "Ergebnisse"
    widgets::Panel* P32 = nullptr;      // left margin
    widgets::Panel* P31 = nullptr;      // right margin
    widgets::ListBox* LB2 = nullptr;    // results of other lessons
    widgets::Panel* P30 = nullptr;      // description
    widgets::Panel* P16 = nullptr;      // "Beschreibung"
    widgets::Panel* P10 = nullptr;      // left margin
    widgets::Panel* P30Margin = nullptr; // the unnamed right margin of P30
    QPlainTextEdit* M2 = nullptr;        // the description lines of the script

    // --- Lifecycle (app/)
    void configureFromScript();  // configures the window before it is first shown
    void finishFirstShow();    // the first show: repaint, end of the configuration
    void releaseLessonData(); // frees the lists and the back buffer

    // --- Lesson script (config/script_handlers.cpp)
    void collectTitles(); // collects the lesson titles of the script
    void resetLesson();        // resize of P12: frame and figure reset, column configured, repaint

    // --- Picture (geometry/darstellung_handlers.cpp)
    void redrawScene(); // renders the scene, refills the table, shows the changed part

    // --- Pointer (interaction/pointer_handlers.cpp), paint-box pixels
    void pressOnDrawingArea(Qt::MouseButton Button, int X, int Y); // press: add, pick or delete a point
    void moveOnDrawingArea(int X, int Y);                         // move: drag the picked point, or the hand cursor
    void releaseOnDrawingArea(Qt::MouseButton Button, int X, int Y); // release: the drag ends

    // --- Toggles and options (interaction/toggle_handlers.cpp)
    void toggleAxes();  // SpeedButton1, S14: axes on or off
    void toggleFineGrid();      // S16: fine grid on or off (turns the coarse grid off)
    void toggleCoarseGrid();      // S10: coarse grid on or off (turns the fine grid off)
    void CB1Click(); // "Spiegellinien" ticked or unticked
    void redrawForRadioChoice();  // a radio button became selected
    void E1Change(); // E1 or E2 changed: nothing for this lesson

    // --- Sliders (interaction/slider_handlers.cpp): each forwards to its
    // row of the slider family.
    void TB1C();  // TB1 moved
    void TB2C();  // TB2 moved
    void TB3C();  // TB3 moved
    void TB4C();  // TB4 moved
    void TB6C();  // TB6 moved
    void TB7C();  // TB7 moved
    void TB8C();  // TB8 moved
    void S13C();  // s13 steps TB1
    void S15C();  // s15 steps TB2
    void S17C();  // Rx3 steps TB3
    void S22C();  // Rx4 steps TB4
    void S24C();  // Rx5 steps TB6
    void S26C();  // Rx6 steps TB7
    void Rx8BC(); // Rx8 steps TB8

    // --- Guide grid (interaction/guide_grid_handlers.cpp)
    void drawGuideGrid();                                    // D1: the guide grid over the picture on the screen
    void drawGuideGridOn(canvas::Canvas& canvas); // draws that grid onto the canvas

    // --- Simulation (interaction/simulation_handlers.cpp)
    void startOrStopSimulation();         // D2: start or stop the animation
    void stepSimulation(); // one step of S
    void applyDelay();        // the delay changed
    void applyStepWidth();        // the step width changed

    // --- Coordinate table (table/table_handlers.cpp)
    void fillTable(const geometry::SceneResult& rendering); // the texts of the rendering just made
    void readTableBack();                                         // the grid's click: read the table back
    void drawTableCell(QPainter& painter, int ACol, int ARow, const QRect& Rect); // a data cell's look
    void showOrHideTable();                                        // "Tabelle anzeigen" ticked or unticked
    void copyTable();                                         // "Tabelle kopieren"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createFrame();
    void createTopBar();
    void createDrawingArea();
    void createColumn();
    void createSliderPanels();
    void createOptionPanels();
    void createListPanels();
    void bindEvents();
    void bindOptionEvents();
    // The shared steps of the slider and spin button handlers.
    void keepSliderPosition(SliderId which);
    void stepSlider(SliderId which);
    // The paint box changed size: render again once control returns to the
    // event loop, as the old toolkit repainted an invalidated paint box.
    void requestRedraw();

    bool repaintRequested_ = false;
    bool shownOnce_ = false;
    // The border is fixed: only maximising lays the window out anew.
    widgets::DesignSizeKeeper sizeKeeper_{this, QSize(DesignWidth, DesignHeight)};
};

// The application's one window, as the layout names the instance. Nothing
// reads it: every handler reaches the window as `this`. It is kept on
// purpose, as the name under which a debugger finds the window.
extern LessonWindow* FInter;
