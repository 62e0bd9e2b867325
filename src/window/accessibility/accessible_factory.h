#pragma once

namespace widgets {

// Makes screen readers see the window's own widgets as what they are (see
// panel_accessible.h, picture_accessible.h, string_grid_accessible.h)
// rather than as plain widgets; Qt's interfaces serve all the others. Safe
// to call more than once.
void InstallAccessibleInterfaces();

} // namespace widgets
