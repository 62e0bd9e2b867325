/*
 * Walks a StringList through a position that the caller owns, so both list and position must
 * outlive the reader. Each read goes through readText, the one place that moves the position.
 */
#include "config/script_reader.h"

#include "config/number_line.h"
#include "config/string_list.h"

namespace config {

QString SectionHeader(int32_t topic)
{
    return QStringLiteral("[") + QString::number(topic);
}

namespace {
// A title or description line as shown: an empty line stands for one blank.
QString ShownLine(const QString& line)
{
    return line.isEmpty() ? QStringLiteral(" ") : line;
}

bool EndsBlock(const QString& line)
{
    return line.startsWith(u'[');
}
} // namespace

ScriptReader::ScriptReader(const config::StringList& lines, int32_t& position)
    : lines_(lines), position_(position)
{
}

QString ScriptReader::readText()
{
    // Read before advancing: if at() throws, the position has not moved.
    QString line = lines_.at(position_);
    ++position_;
    return line;
}

int32_t ScriptReader::readNumber()
{
    current_ = readText();
    return ScriptNumber(current_);
}

const QString& ScriptReader::readCurrent()
{
    current_ = readText();
    return current_;
}

// The closing "[" line is consumed but not passed on. Without one, ListIndexError ends the loop
// after earlier lines have reached `take`.
void ScriptReader::readBlock(const std::function<void(const QString&)>& take)
{
    QString line;
    do {
        line = ShownLine(readText());
        if (!EndsBlock(line)) {
            take(line);
        }
    } while (!EndsBlock(line));
}

} // namespace config
