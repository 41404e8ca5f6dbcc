#pragma once

#include <QIcon>
#include <QImage>

namespace kx700 {

// The program's icon (the desktop entry's kx700.svg), drawn at every size
// without an SVG renderer: a red panel with its display and three lamps.
QIcon ProgramIcon();
QImage ProgramIconImage(int size);
// The icon of a configuration file (application-x-kx700-configuration.svg):
// a page with the panel on it.
QImage DocumentIconImage(int size);

} // namespace kx700
