#pragma once

#include <QStringList>

namespace config {

// The lesson script of this program: its 45 lines are the items of the
// hidden list box ListBox1, from which the window configures itself.
QStringList LessonScript();

} // namespace config
