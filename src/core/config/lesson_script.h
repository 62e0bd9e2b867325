#pragma once

#include <QStringList>

namespace config {

// The lesson script of this program: its 45 lines are the items of the
// hidden list box ListBox1, and the window configures itself from them.
QStringList LessonScript();

} // namespace config
