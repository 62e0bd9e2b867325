#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace config {

// Thrown when a line beyond the last one (or before the first) is read.
// The lesson interpreter relies on it to stop reading a broken script.
class ListIndexError : public std::runtime_error {
public:
    explicit ListIndexError(int index);
    int index() const { return index_; }

private:
    int index_;
};

// A list of lines in the manner of the old toolkit's string list: an
// unsorted list keeps the order of adding; a sorted one orders ignoring
// letter case and drops a line that is already there (ignoring case).
class StringList {
public:
    StringList() = default;
    explicit StringList(const QStringList& lines) : lines_(lines) {}

    void setSorted(bool sorted);
    bool sorted() const { return sorted_; }

    // Returns the index of the line; in a sorted list adding a line that is
    // already present changes nothing and returns the present line's index.
    int add(const QString& line);
    void clear() { lines_.clear(); }
    int count() const { return int(lines_.size()); }

    // Throws ListIndexError for an index outside 0 .. count() - 1.
    const QString& at(int index) const;

    // Index of the first line equal to `line` ignoring letter case, or -1.
    int indexOf(const QString& line) const;

    const QStringList& lines() const { return lines_; }

private:
    int sortedInsertPosition(const QString& line, bool* found) const;

    QStringList lines_;
    bool sorted_ = false;
};

} // namespace config
