// How the Qt back end starts the toolkit.
#pragma once

class QApplication;

namespace qtws {

// Creates the application object. Where no session bus runs, the D-Bus
// library is first told not to launch one for this process. Where the
// toolkit cannot start (the display cannot be opened, no platform plugin
// loads), the process ends with status 1 after a clear message on standard
// error instead of the toolkit's abort.
QApplication* StartToolkit(int& argc, char** argv);

}  // namespace qtws
