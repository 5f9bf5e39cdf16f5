#pragma once

namespace qtws {
// Spin buttons for the number fields, and quiet unfocused figures.
void InstallAccessibility();
}  // namespace qtws
