#pragma once

#include <QIconEngine>

#include <vector>

// An icon of square PNG pictures in the program's resources, one a size,
// each read only when a pixmap of it is asked for and not kept: the window
// system takes what it needs once, and the pictures need not stay decoded.
class ResourceIconEngine : public QIconEngine {
public:
    // `pattern` names a picture by its size in pixels, as %1.
    ResourceIconEngine(QString pattern, std::vector<int> sizes);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The picture's side that serves a request: the smallest not smaller,
    // else the largest.
    int sideFor(const QSize& size) const;

    QString pattern_;
    std::vector<int> sizes_; // ascending
};
