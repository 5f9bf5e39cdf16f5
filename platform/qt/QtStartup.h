// What the Qt back end checks before the toolkit starts.
#pragma once

namespace qtws {

// Looks at the display the toolkit is about to use and at the session bus.
// Returns false, after one line on standard error, when the display cannot
// be opened: the toolkit would abort the process instead. Where no session
// bus runs, tells the D-Bus library not to launch one for this process.
bool PrepareStartup();

}  // namespace qtws
