#pragma once

class LessonWindow;

namespace config {
class ScriptReader;
}

// Runs a lesson's command block from the reader's position through the line
// "[" that ends it. Each pass reads one line and compares the current line
// with every command name in the table's order, exactly and with letter
// case; a number argument becomes the current line, so the names left in
// that pass and the end test see it. Lines that name no command are skipped.
// Throws config::ListIndexError when the script ends before the block.
void RunCommandBlock(LessonWindow& window, config::ScriptReader& reader);
