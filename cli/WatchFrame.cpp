// The watch's frames, the same on every system.
#include "Watch.h"

#include "FigureLines.h"

#include <cstddef>

namespace {

constexpr char kHint[] = "press q or Ctrl-C to stop";
constexpr char kTooSmall[] = "terminal too small to show all lines; q to stop";

}  // namespace

std::vector<std::string> WatchFrameLines(const std::vector<std::string>& figures, std::size_t rows) {
    // One row more than the figures leaves room for the hint: 8 figures need 9 rows.
    if (rows == 0 || rows > figures.size()) {
        std::vector<std::string> all = figures;
        all.push_back(kHint);
        return all;
    }
    // Here rows is at least 1, so the subtraction cannot wrap; 5 rows show 4 figures and the
    // notice.
    std::vector<std::string> shown(figures.begin(), figures.begin() + static_cast<std::ptrdiff_t>(rows - 1));
    shown.push_back(kTooSmall);
    return shown;
}

std::string WatchFrameText(const std::vector<std::string>& shown, std::size_t columns, std::size_t linesAbove) {
    std::string frame;
    // A count of 0 would still move one line up.
    if (linesAbove > 0) frame += "\x1b[" + std::to_string(linesAbove) + "A";
    // No newline after the last line: on the bottom row it would scroll and spoil the next move
    // up.
    for (std::size_t i = 0; i < shown.size(); ++i)
        frame += "\r\x1b[2K" + FitToWidth(shown[i], columns) + (i + 1 < shown.size() ? "\n" : "\r");
    return frame;
}
