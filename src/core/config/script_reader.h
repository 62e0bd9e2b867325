#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace config {

class StringList;

// The header line of the section for lesson `topic`: "[" and the number.
QString SectionHeader(int32_t topic);

// Reads the script line by line from `position`, which it advances. Reading
// past the last line throws config::ListIndexError and leaves `position`
// where it was. Only a line read as a number becomes the current line, the
// one the command names are compared with.
class ScriptReader {
public:
    ScriptReader(const config::StringList& lines, int32_t& position);

    // The next line as it stands; the current line stays.
    QString readText();
    // The next line converted by ScriptNumber; it becomes the current line.
    int32_t readNumber();
    // Reads the next command line; it becomes the current line.
    const QString& readCurrent();

    const QString& current() const { return current_; }

    // Reads a title or description block: every line up to and including
    // the next one that starts with "["; each line before that one goes to
    // `take` as it is read, an empty one as one blank.
    void readBlock(const std::function<void(const QString&)>& take);

private:
    const config::StringList& lines_;
    int32_t& position_;
    QString current_;
};

} // namespace config
