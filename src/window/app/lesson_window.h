#pragma once

#include "app/shared_state.h"
#include "config/lesson_script.h"
#include "geometry/renderer.h"
#include "interaction/figure_history.h"
#include "interaction/touch_gesture.h"
#include "placement/design_size.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLabel;
class StylePieces;
enum class SliderId;

namespace canvas {
class Canvas;
}

namespace config {
class StringList;
}

namespace touch {
class TouchInput;
}

namespace widgets {
class Edit;
class FocusRing;
class Label;
class ListBox;
class PaintBox;
class Panel;
struct PictureContents;
class SpinButton;
class SpinEdit;
class StringGrid;
class Timer;
class TrackBar;
class WindowKeys;
} // namespace widgets

// The one window of the lesson (TFInter in the lesson's vocabulary). Each
// control keeps the lesson's short name as its objectName (P12, CB1, SG1 ...),
// given after it below; docs/architecture.md maps every name. Every method of
// this class lives in app/: construction and lifecycle in lesson_window.cpp,
// layout in layout_*.cpp, bindings in bind_events.cpp, and the handlers in
// app/handlers/, one file per subject.
class LessonWindow : public QWidget {
    Q_OBJECT

public:
    // The window configures itself from `script`, the items of its hidden
    // script list box.
    explicit LessonWindow(const QStringList& script = config::LessonScript(), QWidget* parent = nullptr);
    ~LessonWindow() override;

    static constexpr int DesignWidth = 1001;
    static constexpr int DesignHeight = 701;

    // --- The window's own state
    geometry::Renderer SceneRenderer;                // the back buffer and its background cache
    std::unique_ptr<config::StringList> TitleList;   // lesson titles, sorted
    int TitleIndex = 0;                              // current title in TitleList
    std::unique_ptr<config::StringList> ScriptLines; // working copy of the script
    // The help topic the script names (#H); no help file exists, so nothing opens it.
    int HelpContext = 101;
    SharedState State;

    // The scene as last rendered, the size of the drawing panel.
    const QImage& backBuffer() const { return SceneRenderer.backBuffer(); }
    // Renderings of the scene so far; tests read it to tell whether an event
    // repainted.
    quint64 renderings() const { return SceneRenderer.renderings(); }
    // The learner's figure now, and the steps that undo and redo go through.
    interaction::Figure figureNow() const;
    const interaction::FigureHistory& figureHistory() const { return figureHistory_; }

    // --- Frame panels
    widgets::Panel* outerPanel = nullptr;    // P5
    widgets::Panel* innerPanel = nullptr;    // P7
    widgets::Panel* titleBar = nullptr;      // P14, with the lesson's title
    widgets::Panel* bottomStrip = nullptr;   // P11
    widgets::Panel* controlColumn = nullptr; // P17
    widgets::Panel* drawingPanel = nullptr;  // P12; a new size resets the lesson

    // --- Title bar
    widgets::Panel* bodyPanel = nullptr;      // P9 "  Körper", never shown here
    QComboBox* bodyChoice = nullptr;          // Co2, made when bodyPanel is first shown; only repaints
    widgets::Panel* lineTypePanel = nullptr;  // P1 " Typ", never shown here
    QComboBox* lineTypeChoice = nullptr;      // Co3, made when lineTypePanel is first shown; only repaints
    QLabel* hiddenPicture = nullptr;          // I5
    QToolButton* axesButton = nullptr;        // SpeedButton1
    QToolButton* fineGridButton = nullptr;    // S16
    QToolButton* coarseGridButton = nullptr;  // S10
    QToolButton* secondAxesButton = nullptr;  // S14, in view only when the window is wider

    // --- Drawing area
    widgets::PaintBox* drawingArea = nullptr;       // PaintBox1: shows the back buffer, takes the mouse
    widgets::Panel* tablePanel = nullptr;           // P18
    widgets::StringGrid* coordinateTable = nullptr; // SG1
    widgets::Label* tableHint = nullptr;            // L20
    QPushButton* copyTableButton = nullptr;         // D3 "Tabelle kopieren"
    widgets::Timer* animationTimer = nullptr;       // Timer1; interval 0 = stopped

    // --- Control column, from the top. The slider rows are walked through
    // the table in app/slider_family.h.
    widgets::Panel* columnSpacer = nullptr;           // P22
    widgets::Panel* sliderPanel1 = nullptr;           // P23
    widgets::Label* sliderCaption1 = nullptr;         // L2
    widgets::Label* sliderValue1 = nullptr;           // L7
    widgets::TrackBar* slider1 = nullptr;             // TB1
    widgets::SpinButton* sliderSpinButton1 = nullptr; // s13
    widgets::Panel* sliderPanel2 = nullptr;           // P24
    widgets::Label* sliderCaption2 = nullptr;         // L3
    widgets::Label* sliderValue2 = nullptr;           // L8
    widgets::TrackBar* slider2 = nullptr;             // TB2
    widgets::SpinButton* sliderSpinButton2 = nullptr; // s15
    widgets::Panel* sliderPanel3 = nullptr;           // P21
    widgets::Label* sliderCaption3 = nullptr;         // L9
    widgets::Label* sliderValue3 = nullptr;           // L10
    widgets::TrackBar* slider3 = nullptr;             // TB3
    widgets::SpinButton* sliderSpinButton3 = nullptr; // Rx3
    widgets::Panel* sliderGroupPanel = nullptr;       // P20, four rows
    widgets::Label* sliderCaption4 = nullptr;         // L11
    widgets::Label* sliderValue4 = nullptr;           // L12
    widgets::TrackBar* slider4 = nullptr;             // TB4
    widgets::SpinButton* sliderSpinButton4 = nullptr; // Rx4
    widgets::Label* sliderCaption6 = nullptr;         // L14
    widgets::Label* sliderValue6 = nullptr;           // L15
    widgets::TrackBar* slider6 = nullptr;             // TB6
    widgets::SpinButton* sliderSpinButton6 = nullptr; // Rx5
    widgets::Label* sliderCaption7 = nullptr;         // L17
    widgets::Label* sliderValue7 = nullptr;           // L18
    widgets::TrackBar* slider7 = nullptr;             // TB7
    widgets::SpinButton* sliderSpinButton7 = nullptr; // Rx6
    widgets::Label* sliderCaption8 = nullptr;         // tb8x
    widgets::Label* sliderValue8 = nullptr;           // tb8y, in degrees
    widgets::TrackBar* slider8 = nullptr;             // TB8
    widgets::SpinButton* sliderSpinButton8 = nullptr; // Rx8
    widgets::Panel* editPanel = nullptr;              // P25
    widgets::Label* editCaption1 = nullptr;           // L4
    widgets::Label* editCaption2 = nullptr;           // L5
    widgets::Label* editCaption3 = nullptr;           // L19
    widgets::Label* editCaption4 = nullptr;           // L13
    widgets::Edit* edit1 = nullptr;                   // E1, typed letters become capitals
    widgets::Edit* edit2 = nullptr;                   // E2
    widgets::Edit* edit3 = nullptr;                   // E3
    widgets::Edit* edit4 = nullptr;                   // E4
    widgets::Panel* tableSwitchPanel = nullptr;       // P15
    QCheckBox* showTableCheck = nullptr;              // CB7 "Tabelle anzeigen"
    widgets::Panel* guideGridPanel = nullptr;         // P27
    QPushButton* guideGridButton = nullptr;           // D1 "Darstellung"
    widgets::Panel* simulationPanel = nullptr;        // P28
    widgets::SpinEdit* delayEdit = nullptr;           // Rx1, milliseconds between steps
    widgets::SpinEdit* stepWidthEdit = nullptr;       // rx2, pixels per step
    widgets::Label* simulationCaption = nullptr;      // L6
    QPushButton* simulationButton = nullptr;          // D2 "Simulation" / "Stopp"
    widgets::Panel* radioPanel = nullptr;             // P13
    QRadioButton* horizontalSweepRadio = nullptr;     // r1 "waagerecht"
    QRadioButton* verticalSweepRadio = nullptr;       // R2 "senkrecht"
    QRadioButton* radio3 = nullptr;                   // R3
    QRadioButton* radio4 = nullptr;                   // R4
    QRadioButton* radio5 = nullptr;                   // R5
    QRadioButton* radio6 = nullptr;                   // R6
    QRadioButton* radio7 = nullptr;                   // r7
    widgets::Panel* optionPanel = nullptr;            // P19
    QCheckBox* mirrorLinesCheck = nullptr;            // CB1 "Spiegellinien"
    QCheckBox* secondReflectionCheck = nullptr;       // CB2 "2.Punktspiegelung", in T
    QCheckBox* translationCheck = nullptr;            // CB3 "Verschiebung zeigen"
    QCheckBox* optionCheck4 = nullptr;                // CB4
    QCheckBox* optionCheck5 = nullptr;                // CB5
    QCheckBox* optionCheck6 = nullptr;                // CB6
    widgets::Panel* resultsPanel = nullptr;           // P29
    widgets::Panel* resultsHeading = nullptr;         // P26 "Ergebnisse"
    widgets::Panel* resultsLeftMargin = nullptr;      // P32
    widgets::Panel* resultsRightMargin = nullptr;     // P31
    widgets::ListBox* resultsList = nullptr;          // LB2
    widgets::Panel* descriptionPanel = nullptr;       // P30
    widgets::Panel* descriptionHeading = nullptr;     // P16 "Beschreibung"
    widgets::Panel* descriptionLeftMargin = nullptr;  // P10
    widgets::Panel* descriptionRightMargin = nullptr; // unnamed in the lesson
    QPlainTextEdit* descriptionText = nullptr;        // M2

    // ListBox1, hidden: its items are the lesson script. Nothing shows it,
    // so it is made when first asked for, in its place in the title bar and
    // the Tab order (app/layout_frame.cpp); the window configures itself
    // from the same script.
    QListWidget* scriptListBox();

    // --- Lifecycle (app/lesson_window.cpp)
    void configureFromScript(); // before the first show: titles, configuration, picture
    void finishFirstShow();     // the first show: picture, end of the configuration
    void releaseLessonData();   // the title list, the script copy, the back buffer

    // --- Lesson script (app/handlers/script.cpp)
    void collectTitles(); // the lesson titles of the script, into TitleList
    void resetLesson();   // a new drawing panel size: frame and points anew, column configured

    // --- Picture (app/handlers/repaint.cpp)
    // Renders the scene, refills the table from it, shows what changed.
    void redrawScene();
    void fillTable(const geometry::SceneResult& rendering);

    // --- Drawing area (app/handlers/pointer.cpp), paint-box pixels
    void pressOnDrawingArea(Qt::MouseButton button, int x, int y);   // adds, picks or deletes a point
    void moveOnDrawingArea(int x, int y);                            // drags the picked point, or sets the cursor
    void releaseOnDrawingArea(Qt::MouseButton button, int x, int y); // ends a drag
    // The keys that stand for the mouse on the drawing area, at its keyboard pointer.
    void clickWithKeyboard(int x, int y); // Space: the left button, held while a point is carried
    void pointerToPoint(QChar letter);    // S, T, A to H: the pointer onto that point
    void deleteWithKeyboard(int x, int y); // Delete: the point under the pointer, or a word why not
    void answerEscape();                  // Esc: drops a carry, or a word why nothing happened
    void dropKeyboardDrag();              // the drawing area lost the focus

    // --- Fingers on the drawing area (app/handlers/touch.cpp), paint-box pixels;
    // a pen is the mouse, through the handlers above.
    std::optional<interaction::TouchTarget> touchTargetAt(geometry::PaintPoint at) const; // what a finger takes
    void tapOnDrawingArea(int x, int y); // adds a point, as a click
    void pickUpByTouch(int entry);       // a finger took S, T or a point
    void carryByTouch(int x, int y);     // the entry taken is drawn at (x, y) now
    void putDownByTouch();               // the finger lifted: the carry is one step
    void deleteByHold(int entry);        // a hold on a point: deletes it, as the right button

    // --- Tool buttons and options (app/handlers/toggles.cpp)
    void toggleAxes();           // both axes buttons
    void toggleFineGrid();       // turns the coarse grid off
    void toggleCoarseGrid();     // turns the fine grid off
    void redrawForRadioChoice(); // a radio button became the selected one

    // --- Sliders and their spin buttons (app/handlers/sliders.cpp)
    void keepSliderPosition(SliderId slider); // the slider moved
    void stepSlider(SliderId slider);         // its spin button is held

    // --- Guide grid button (app/handlers/guide_grid.cpp)
    void drawGuideGrid();                         // over the picture on the screen
    void drawGuideGridOn(canvas::Canvas& canvas); // the button's action on any canvas

    // --- Simulation (app/handlers/simulation.cpp)
    void startOrStopSimulation();
    void stepSimulation(); // one tick: S moves a step
    void applyDelay();
    void applyStepWidth();

    // --- Coordinate table (app/handlers/table.cpp)
    void readTableBack();   // the grid's click event
    void showOrHideTable(); // the table switch ticked or unticked
    void copyTable();       // to the clipboard

    // --- Undo, redo and the picture to take away (app/handlers/history.cpp)
    void undoFigureChange(); // Ctrl+Z: the figure one step back
    void redoFigureChange(); // Ctrl+Y, Ctrl+Shift+Z: one step forth again
    void copyPicture();      // Ctrl+C: the drawing area's picture to the clipboard

protected:
    // The keyboard's way through the window (app/keyboard_focus.cpp).
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createFrame();
    void createTopBar();
    void createDrawingArea();
    void createColumn();
    void createSliderPanels();
    void createOptionPanels();
    void createListPanels();
    void orderKeyboardFocus();
    // Names, editable cells and the picture's points for screen readers (app/accessibility.cpp).
    void describeForScreenReaders();
    widgets::PictureContents pictureForScreenReaders() const;
    // The key of the point being carried, or -1.
    int heldForScreenReaders() const;
    // A key on the drawing area that did nothing, and why, for screen readers.
    void tellRefusal(const QString& why);
    // Deletes point `index` (1 to PointCount) as one step of the history.
    void removePointAndRedraw(int index);
    // Why the next change of the picture comes ("rückgängig"): readers hear
    // it before the change, or alone where it says all.
    void tellCause(const QString& why, bool alone = false);
    // Where the learner stands after the next change ("weiter: y von S"),
    // told after it.
    void tellWhereNow(const QString& where);
    // Tells readers `message` at once, in words (widgets::Announcer).
    void say(const QString& message);
    // What "Verschiebung zeigen" now shows, in words.
    void tellTranslation();
    // F1: the keys of the place where the focus is, told and shown beside it
    // (app/key_help.cpp).
    void tellKeysHere();
    // Places were set anew outside the picture (typed into the table): the
    // next rendering tells readers where S and T went too, which the
    // animation moves untold. Any change of the figure is told from the
    // next redrawScene on (widgets::DescribeChange).
    void notePlacesSetAnew();
    void bindEvents();
    void bindOptionEvents();
    // The history of the figure (app/handlers/history.cpp). A change of the
    // figure is noted where it ends (an added or deleted point, a read-back
    // of the table, the release that ends a drag, the stop of a sweep), and
    // also before a change where a drag or a sweep is under way, so that
    // what it did so far is a step of its own.
    void noteFigureChange();
    // Before a reset: what was under way is noted; true where the figure is
    // still at its start, so that the reset changes nothing.
    bool noteBeforeReset();
    void noteReset(bool figureWasAtStart);
    void startFigureHistory();
    void stepThroughHistory(bool back);
    interaction::FigureFrame frameNow() const;
    // The paint box changed size: render again once control returns to the
    // event loop, as the old toolkit repainted an invalidated paint box.
    void requestRedraw();
    // The drawing area found its picture made for another ratio: the
    // window went to a screen that scales otherwise.
    void redrawForNewRatio();
    // Lays the panels out at a size of the window's client area.
    void layOutAt(QSize size);

    // Chains Tab through the window's controls anew, into tabChain_.
    void chainTabStops();

    const QStringList script_; // the lesson script, ListBox1's items
    QListWidget* scriptListBox_ = nullptr;
    // Every widget that takes the focus by Tab, in the order Tab visits them.
    std::vector<QWidget*> tabChain_;
    widgets::FocusRing* focusRing_ = nullptr;
    widgets::WindowKeys* windowKeys_ = nullptr;
    touch::TouchInput* touchInput_ = nullptr;
    StylePieces* stylePieces_ = nullptr;
    interaction::FigureHistory figureHistory_;
    uint64_t resets_ = 0; // every reset makes a frame of its own
    bool repaintRequested_ = false;
    // While above zero, redrawScene only notes that the picture is due: the
    // script's configuration renders once, at its end.
    int renderingHeld_ = 0;
    bool renderingDue_ = false;
    std::optional<geometry::SceneInputs> lastRendered_;
    void holdRendering() { ++renderingHeld_; }
    void releaseRendering();
    // Whether the last rendering shows the scene as the controls and the
    // state have it now.
    bool pictureIsCurrent() const;
    QString refusal_; // the last refused key's reason, and how many were refused
    int refusals_ = 0;
    int placesSetAnew_ = 0; // see notePlacesSetAnew
    QString cause_; // see tellCause
    bool causeAlone_ = false;
    int causes_ = 0;
    QString then_; // see tellWhereNow
    int thens_ = 0;
    bool shownOnce_ = false;
    // The border is fixed: only maximising, or a size the window manager
    // keeps, lays the window out anew.
    widgets::DesignSizeKeeper sizeKeeper_{this, QSize(DesignWidth, DesignHeight),
                                          [this](QSize size) { layOutAt(size); }};
};
