#pragma once

#include "accessibility/accessible_item.h"

#include <QAccessibleWidget>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace widgets {

class AccessibleThrottle;
class PaintBox;

// One thing drawn in the picture, as a screen reader hears it: its name
// ("A Strich bei x 2, y minus 3", its label and its place, in words with no
// marks, table/spoken_text.h) and where it is drawn (paint-box pixels). The key stays the same while the thing is drawn, whatever its
// name becomes.
struct PictureItem {
    enum class Kind { Centre, Point, Image, SecondImage };

    int key = 0;
    QString name;
    QPoint at;
    int layer = 0; // what lies over what: the higher layer, or the later item in one layer
    QString label; // "A Strich"
    QString place; // "x 2, y minus 3"
    QString x;     // "x 2": its coordinates one by one, for a step that changes one
    QString y;     // "y minus 3"
    Kind kind = Kind::Point;
    int imageKey = -1;       // a point's image in S
    int secondImageKey = -1; // and in T
};

// What the picture shows, in the order a reader reads it, where the keyboard
// pointer stands and what it does, as the program that draws it describes
// them; enough to tell what changed between two of them.
struct PictureContents {
    std::vector<PictureItem> items;
    QString pointerPlace; // "x 1,5, y minus 2"
    QString pointerX;     // "x 1,5"
    QString pointerY;     // "y minus 2"
    int under = -1;       // the key of the point, S or T under the pointer
    int held = -1;        // the key of the one being carried
    int keyPresses = 0;   // keys the drawing area has taken so far
    QString notice;       // what the last refused key was refused for
    int notices = 0;      // how many were refused so far
    int edits = 0;        // places typed anew outside the picture (the table) so far
    QString cause;        // why the last change came ("rückgängig"), told before it
    bool causeAlone = false; // the cause says it all, the changes behind it are not listed
    int causes = 0;       // how many causes were given so far
    QString then;         // where the learner is after the last change ("weiter: y von S")
    int thens = 0;        // how many were given so far

    const PictureItem* item(int key) const;
    // "A bei x 2, y 3, Bildpunkt A Strich bei x minus 2, y minus 3", or the
    // name of an item without an image.
    QString withImage(const PictureItem& item) const;
    // The images that a centre makes, S the first, T the second: "Bildpunkte
    // A Strich bei …, B Strich bei …"; empty where there are none.
    QString imagesOf(const PictureItem& centre) const;
    // "Zeiger bei x 1,5, y minus 2", or "Zeiger auf " the point there with
    // its image.
    QString pointer() const;
    // What the area holds, in one sentence for a learner coming to it: S,
    // T where shown, how many points, where the pointer is, and that F1
    // tells the keys.
    QString overview() const;
};

using PictureSource = std::function<PictureContents()>;
// The key of the point being carried, or -1: what PictureContents::held
// says, without describing the whole picture.
using HeldSource = std::function<int()>;

// The drawing area as screen readers see it: a canvas, described by where
// its keyboard pointer is, that holds the things it draws as children.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PaintBox* box);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The child of that key, made if need be.
    QAccessibleInterface* childOfKey(int key) const;
    PictureContents contents() const;
    PaintBox* box() const;

private:
    AccessibleItems items_;
};

// What screen readers hear of the drawing area `box` from now on: what
// `source`, the program that draws the picture, describes. Whenever the box
// signals that it may have changed (PaintBox::accessibleContentsChanged),
// the announcer tells them what changed since it last told them, a few
// times a second at most: the things that came and went and their new names
// as events of the tree, and in words what the learner did
// (picture_messages.h) through the window's announcer. The first report only
// takes note of what is there. A child of the box, which it lives and dies
// with.
class PictureAnnouncer : public QObject {
    Q_OBJECT

public:
    PictureAnnouncer(PaintBox* box, PictureSource source, HeldSource held);

    // The announcer that describes `box`, if one does.
    static const PictureAnnouncer* Of(const PaintBox* box);
    PictureContents contents() const;

private:
    void noteHeld();
    void announce();

    PaintBox* box_;
    PictureSource source_;
    HeldSource held_;
    AccessibleThrottle* throttle_;
    PictureContents told_;
    bool toldOnce_ = false;
    int heldUntold_ = -1; // picked up and put down again between two reports
};

// What screen readers hear of `box`: its announcer's contents, or only the
// keys it took while nothing describes it.
PictureContents PictureContentsOf(const PaintBox* box);

} // namespace widgets
