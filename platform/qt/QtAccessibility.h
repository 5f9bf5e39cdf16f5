#pragma once

namespace qtws {
// Keeps unfocused read-only figures from announcing every change.
void InstallQuietFigures();
}  // namespace qtws
