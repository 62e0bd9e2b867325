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
    // The window configures itself from `script`, the items of the hidden list box ListBox1.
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

    // The scene as last rendered, the size of the drawing panel.
    const QImage& backBuffer() const { return SceneRenderer.backBuffer(); }
    // Renderings of the scene so far; tests read it to tell whether an event
    // repainted.
    quint64 renderings() const { return SceneRenderer.renderings(); }

    // --- Frame panels
    widgets::Panel* outerPanel = nullptr;  // fills the window
    widgets::Panel* innerPanel = nullptr;  // fills outerPanel
    widgets::Panel* titleBar = nullptr; // top bar with the lesson title
    widgets::Panel* bottomStrip = nullptr; // white strip at the bottom
    widgets::Panel* controlColumn = nullptr; // control column
    widgets::Panel* drawingPanel = nullptr; // drawing area; its resize runs resetLesson

    // --- Top bar
    widgets::Panel* bodyPanel = nullptr;       // "  Körper" with bodyChoice, never shown here
    QComboBox* bodyChoice = nullptr;            // bodies of another lesson; a change repaints
    widgets::Panel* lineTypePanel = nullptr;       // " Typ" with lineTypeChoice, never shown here
    QComboBox* lineTypeChoice = nullptr;            // line pairs of another lesson; a change repaints
    QListWidget* scriptListBox = nullptr;     // hidden; its items are the lesson script
    QLabel* hiddenPicture = nullptr;                // hidden, empty picture
    QToolButton* axesButton = nullptr; // switches the axes
    QToolButton* fineGridButton = nullptr;          // switches the fine grid
    QToolButton* coarseGridButton = nullptr;          // switches the coarse grid
    QToolButton* secondAxesButton = nullptr;          // switches the axes; in view only when the window is wider

    // --- Drawing area
    widgets::PaintBox* drawingArea = nullptr; // shows the back buffer; the mouse edits the points here
    widgets::Panel* tablePanel = nullptr;          // coordinate table panel, shown by showTableCheck
    widgets::StringGrid* coordinateTable = nullptr;     // the coordinate table
    widgets::Label* tableHint = nullptr;          // "In farbige Zellen können ..."
    QPushButton* copyTableButton = nullptr;               // "Tabelle kopieren"
    widgets::Timer* animationTimer = nullptr;       // the animation's ticks; interval 0 = stopped

    // --- Control column, from the top. The slider rows
    // are walked through the table in app/slider_family.h.
    widgets::Panel* columnSpacer = nullptr;      // spacer
    widgets::Panel* sliderPanel1 = nullptr;      // slider 1
    widgets::Label* sliderCaption1 = nullptr;       // caption of slider1
    widgets::Label* sliderValue1 = nullptr;       // position of slider1
    widgets::TrackBar* slider1 = nullptr;   // slider 1
    widgets::SpinButton* sliderSpinButton1 = nullptr; // steps slider1
    widgets::Panel* sliderPanel2 = nullptr;      // slider 2
    widgets::Label* sliderCaption2 = nullptr;       // caption of slider2
    widgets::Label* sliderValue2 = nullptr;       // position of slider2
    widgets::TrackBar* slider2 = nullptr;   // slider 2
    widgets::SpinButton* sliderSpinButton2 = nullptr; // steps slider2
    widgets::Panel* sliderPanel3 = nullptr;      // slider 3
    widgets::Label* sliderCaption3 = nullptr;       // caption of slider3
    widgets::Label* sliderValue3 = nullptr;      // position of slider3
    widgets::TrackBar* slider3 = nullptr;   // slider 3
    widgets::SpinButton* sliderSpinButton3 = nullptr; // steps slider3
    widgets::Panel* sliderGroupPanel = nullptr;      // slider group of four rows
    widgets::Label* sliderCaption4 = nullptr;      // caption of slider4
    widgets::Label* sliderValue4 = nullptr;      // position of slider4
    widgets::TrackBar* slider4 = nullptr;   // group slider 1
    widgets::SpinButton* sliderSpinButton4 = nullptr; // steps slider4
    widgets::Label* sliderCaption6 = nullptr;      // caption of slider6
    widgets::Label* sliderValue6 = nullptr;      // position of slider6
    widgets::TrackBar* slider6 = nullptr;   // group slider 2
    widgets::SpinButton* sliderSpinButton6 = nullptr; // steps slider6
    widgets::Label* sliderCaption7 = nullptr;      // caption of slider7
    widgets::Label* sliderValue7 = nullptr;      // position of slider7
    widgets::TrackBar* slider7 = nullptr;   // group slider 3
    widgets::SpinButton* sliderSpinButton7 = nullptr; // steps slider7
    widgets::Label* sliderCaption8 = nullptr;     // caption of slider8
    widgets::Label* sliderValue8 = nullptr;     // position of slider8, in degrees
    widgets::TrackBar* slider8 = nullptr;   // group slider 4
    widgets::SpinButton* sliderSpinButton8 = nullptr; // steps slider8
    widgets::Panel* editPanel = nullptr;      // input fields of other lessons
    widgets::Label* editCaption1 = nullptr;       // caption of edit1
    widgets::Label* editCaption2 = nullptr;       // caption of edit2
    widgets::Label* editCaption3 = nullptr;      // caption of edit3
    widgets::Label* editCaption4 = nullptr;      // caption of edit4
    widgets::Edit* edit1 = nullptr;        // typed letters become capitals
    widgets::Edit* edit2 = nullptr;
    widgets::Edit* edit3 = nullptr;
    widgets::Edit* edit4 = nullptr;
    widgets::Panel* tableSwitchPanel = nullptr;      // table switch
    QCheckBox* showTableCheck = nullptr;            // "Tabelle anzeigen"
    widgets::Panel* guideGridPanel = nullptr;      // button guideGridButton
    QPushButton* guideGridButton = nullptr;           // "Darstellung": the guide grid over the picture
    widgets::Panel* simulationPanel = nullptr;      // simulation
    widgets::SpinEdit* delayEdit = nullptr;   // delay between steps, milliseconds
    widgets::SpinEdit* stepWidthEdit = nullptr;   // step width, pixels
    widgets::Label* simulationCaption = nullptr;       // "Verzögerung    Schrittweite"
    QPushButton* simulationButton = nullptr;           // "Simulation" / "Stopp"
    widgets::Panel* radioPanel = nullptr;      // radio buttons
    QRadioButton* horizontalSweepRadio = nullptr;          // "waagerecht": S sweeps horizontally
    QRadioButton* verticalSweepRadio = nullptr;          // "senkrecht": S sweeps vertically
    QRadioButton* radio3 = nullptr;          // radio3 to radio7: other lessons' choices, out of view
    QRadioButton* radio4 = nullptr;
    QRadioButton* radio5 = nullptr;
    QRadioButton* radio6 = nullptr;
    QRadioButton* radio7 = nullptr;          // "kepler-galileisch"
    widgets::Panel* optionPanel = nullptr;      // check boxes
    QCheckBox* mirrorLinesCheck = nullptr;            // "Spiegellinien": mirror lines
    QCheckBox* secondReflectionCheck = nullptr;            // "2.Punktspiegelung": the second reflection in T
    QCheckBox* translationCheck = nullptr;            // "Verschiebung zeigen": the translation arrows
    QCheckBox* optionCheck4 = nullptr;            // optionCheck4 to optionCheck6: other lessons' options, out of view
    QCheckBox* optionCheck5 = nullptr;
    QCheckBox* optionCheck6 = nullptr;
    widgets::Panel* resultsPanel = nullptr;      // results list
    widgets::Panel* resultsHeading = nullptr;      // "Ergebnisse"
    widgets::Panel* resultsLeftMargin = nullptr;      // left margin
    widgets::Panel* resultsRightMargin = nullptr;      // right margin
    widgets::ListBox* resultsList = nullptr;    // results of other lessons
    widgets::Panel* descriptionPanel = nullptr;      // description
    widgets::Panel* descriptionHeading = nullptr;      // "Beschreibung"
    widgets::Panel* descriptionLeftMargin = nullptr;      // left margin
    widgets::Panel* descriptionRightMargin = nullptr; // the unnamed right margin of descriptionPanel
    QPlainTextEdit* descriptionText = nullptr;        // the description lines of the script

    // --- Lifecycle (app/)
    void configureFromScript();  // configures the window before it is first shown
    void finishFirstShow();    // the first show: repaint, end of the configuration
    void releaseLessonData(); // frees the lists and the back buffer

    // --- Lesson script (config/script_handlers.cpp)
    void collectTitles(); // collects the lesson titles of the script
    void resetLesson();        // resize of the drawing panel: frame and figure reset, column configured, repaint

    // --- Picture (geometry/darstellung_handlers.cpp)
    void redrawScene(); // renders the scene, refills the table, shows the changed part

    // --- Pointer (interaction/pointer_handlers.cpp), paint-box pixels
    void pressOnDrawingArea(Qt::MouseButton Button, int X, int Y); // press: add, pick or delete a point
    void moveOnDrawingArea(int X, int Y);                         // move: drag the picked point, or the hand cursor
    void releaseOnDrawingArea(Qt::MouseButton Button, int X, int Y); // release: the drag ends

    // --- Toggles and options (interaction/toggle_handlers.cpp)
    void toggleAxes();  // axesButton, secondAxesButton: axes on or off
    void toggleFineGrid();      // fineGridButton: fine grid on or off (turns the coarse grid off)
    void toggleCoarseGrid();      // coarseGridButton: coarse grid on or off (turns the fine grid off)
    void CB1Click(); // "Spiegellinien" ticked or unticked
    void redrawForRadioChoice();  // a radio button became selected
    void E1Change(); // edit1 or edit2 changed: nothing for this lesson

    // --- Sliders (interaction/slider_handlers.cpp): each forwards to its
    // row of the slider family.
    void TB1C();  // slider1 moved
    void TB2C();  // slider2 moved
    void TB3C();  // slider3 moved
    void TB4C();  // slider4 moved
    void TB6C();  // slider6 moved
    void TB7C();  // slider7 moved
    void TB8C();  // slider8 moved
    void S13C();  // sliderSpinButton1 steps slider1
    void S15C();  // sliderSpinButton2 steps slider2
    void S17C();  // sliderSpinButton3 steps slider3
    void S22C();  // sliderSpinButton4 steps slider4
    void S24C();  // sliderSpinButton6 steps slider6
    void S26C();  // sliderSpinButton7 steps slider7
    void Rx8BC(); // sliderSpinButton8 steps slider8

    // --- Guide grid (interaction/guide_grid_handlers.cpp)
    void drawGuideGrid();                                    // guideGridButton: the guide grid over the picture on the screen
    void drawGuideGridOn(canvas::Canvas& canvas); // draws that grid onto the canvas

    // --- Simulation (interaction/simulation_handlers.cpp)
    void startOrStopSimulation();         // simulationButton: start or stop the animation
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
