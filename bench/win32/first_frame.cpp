// Starts a program and times it from the start to its first frame really
// drawn on the X server, seen from outside: the top-level window with the
// given title is mapped, its picture is grabbed every few milliseconds, and
// once it has settled the first frame is the earliest grab that already
// looks like the settled picture (all but 0.1% of its pixels, which leaves
// out a blinking caret). Every program is timed the same way, whatever
// toolkit or emulation draws it. Prints "milliseconds peak-kB": the peak
// resident memory (VmHWM) of the started process once its picture has
// settled. The program is ended afterwards.
//   bench_first_frame [--verbose] [--pictures DIR] TITLE PROGRAM [ARG...]
// --verbose lists on standard error when the window was mapped and each
// distinct picture: when it was seen and how many pixels differ from the
// settled one; --pictures DIR also writes each of them there (PPM).
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Sleep(double seconds) {
    timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<double>(static_cast<long>(seconds))) * 1e9)};
    nanosleep(&t, nullptr);
}

struct Frame {
    double at;
    std::uint16_t width, height;
    std::vector<std::uint8_t> pixels;
};

// Pixels (4 bytes each) that differ, or every pixel when the sizes differ.
std::size_t Difference(const Frame& a, const Frame& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return static_cast<std::size_t>(b.width) * b.height;
    std::size_t differ = 0;
    for (std::size_t i = 0; i + 4 <= a.pixels.size(); i += 4)
        if (std::memcmp(&a.pixels[i], &b.pixels[i], 3) != 0) ++differ;
    return differ;
}

std::string WindowName(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
    for (xcb_atom_t property : {netName, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
        const xcb_atom_t type = property == netName ? utf8 : static_cast<xcb_atom_t>(XCB_GET_PROPERTY_TYPE_ANY);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr), &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool Grab(xcb_connection_t* c, xcb_window_t w, Frame& frame) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    if (!geometry) return false;
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, geometry->width, geometry->height,
                                          ~0u),
                            nullptr),
        &std::free);
    if (!image) return false;
    frame.at = Now();
    frame.width = geometry->width;
    frame.height = geometry->height;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    frame.pixels.assign(data, data + xcb_get_image_data_length(image.get()));
    return true;
}

long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Assumes the 32-bit pixels of a 24-bit TrueColor screen (Xvfb's -screen WxHx24).
void WritePicture(const char* dir, const Frame& f, double start) {
    const std::string name = std::string(dir) + "/" + std::to_string(static_cast<long>((f.at - start) * 1000.0)) + ".ppm";
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) return;
    std::fprintf(out, "P6\n%u %u\n255\n", f.width, f.height);
    for (std::size_t i = 0; i + 4 <= f.pixels.size(); i += 4) {
        const unsigned char rgb[3] = {f.pixels[i + 2], f.pixels[i + 1], f.pixels[i]};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
}

int Fail(pid_t child, const char* why) {
    std::fprintf(stderr, "bench_first_frame: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    const char* pictures = nullptr;
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strcmp(argv[1], "--verbose") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[1], "--pictures") == 0 && argc > 2) {
            verbose = true;
            pictures = argv[2];
            --argc;
            ++argv;
        } else {
            break;
        }
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_first_frame [--verbose] [--pictures DIR] TITLE PROGRAM [ARG...]\n");
        return 2;
    }
    const std::string title = argv[1];
    constexpr double kTimeout = 300;      // under emulation a start takes seconds
    constexpr double kSettled = 3;        // no large change for this long
    constexpr double kPoll = 0.005;
    constexpr double kAlike = 0.001;      // share of pixels a caret may change

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return Fail(0, "no X display");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    xcb_flush(c);

    const double start = Now();
    const pid_t child = fork();
    if (child < 0) return Fail(0, "cannot start the program");
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    // The mapped top-level windows, until one carries the title.
    std::vector<xcb_window_t> mapped;
    xcb_window_t window = XCB_WINDOW_NONE;
    while (window == XCB_WINDOW_NONE) {
        if (Now() - start > kTimeout) return Fail(child, "the window did not appear");
        if (waitpid(child, nullptr, WNOHANG) == child) return Fail(0, "the program ended before its window appeared");
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped.push_back(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            std::free(event);
        }
        if (xcb_connection_has_error(c)) return Fail(child, "the X connection broke");
        // The title may come after the map: ask again each round.
        for (xcb_window_t w : mapped)
            if (WindowName(c, w, netName, utf8) == title) window = w;
        if (window == XCB_WINDOW_NONE) Sleep(kPoll);
    }

    if (verbose) std::fprintf(stderr, "mapped at %.0f ms\n", (Now() - start) * 1000.0);

    // Distinct pictures only, each with the time it was first seen.
    std::vector<Frame> frames;
    double lastLarge = Now();
    for (;;) {
        if (Now() - start > kTimeout) return Fail(child, "the picture did not settle");
        Frame frame;
        if (Grab(c, window, frame)) {
            if (frames.empty()) {
                frames.push_back(std::move(frame));
            } else {
                const std::size_t differ = Difference(frames.back(), frame);
                if (differ > 0) {
                    if (static_cast<double>(differ) > kAlike * frame.width * frame.height) lastLarge = frame.at;
                    frames.push_back(std::move(frame));
                }
            }
        }
        if (!frames.empty() && Now() - lastLarge > kSettled) break;
        Sleep(kPoll);
    }
    const long peak = PeakKilobytes(child);

    const Frame& settled = frames.back();
    double first = settled.at;
    bool found = false;
    for (const Frame& f : frames) {
        const std::size_t differ = Difference(f, settled);
        if (verbose)
            std::fprintf(stderr, "picture at %.0f ms: %ux%u, %zu pixels differ from the settled one\n",
                         (f.at - start) * 1000.0, f.width, f.height, differ);
        if (pictures != nullptr) WritePicture(pictures, f, start);
        if (!found && static_cast<double>(differ) <= kAlike * settled.width * settled.height) {
            first = f.at;
            found = true;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    std::printf("%.0f %ld\n", (first - start) * 1000.0, peak);
    return 0;
}
