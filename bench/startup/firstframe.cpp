// Preloaded into a Qt program on the xcb platform: ends the process as soon
// as its first frame has reached the X server. The backing store pushes its
// pixels with xcb_shm_put_image (shared memory) or xcb_image_put, which ends
// in xcb_put_image; after the first push one round trip to the server (it
// answers requests in order) makes sure the pixels were taken, then the
// process leaves with kFrameStatus so the harness can tell a frame from any
// other ending. The harness times spawn to exit.
#include <xcb/xcb.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kFrameStatus = 93;

[[noreturn]] void FrameDelivered(xcb_connection_t* c) {
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    _exit(kFrameStatus);
}

// The toolkit's platform plugin loads libxcb-shm into a scope of its own,
// where RTLD_NEXT does not look: the library that holds it is asked by name.
template <typename Fn>
Fn Next(const char* name, const char* library) {
    void* f = dlsym(RTLD_NEXT, name);
    if (f == nullptr) {
        if (void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD)) f = dlsym(handle, name);
    }
    if (f == nullptr) _exit(2);  // nothing to forward to: better no figure than a wrong one
    return reinterpret_cast<Fn>(f);
}
}  // namespace

extern "C" {

// libxcb-shm's request; its segment is a 32-bit resource id.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    std::uint16_t totalWidth, std::uint16_t totalHeight, std::uint16_t srcX,
                                    std::uint16_t srcY, std::uint16_t srcWidth, std::uint16_t srcHeight,
                                    std::int16_t dstX, std::int16_t dstY, std::uint8_t depth, std::uint8_t format,
                                    std::uint8_t sendEvent, std::uint32_t segment, std::uint32_t offset) {
    using Fn = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, std::uint16_t,
                                     std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                     std::int16_t, std::int16_t, std::uint8_t, std::uint8_t, std::uint8_t,
                                     std::uint32_t, std::uint32_t);
    static const Fn real = Next<Fn>("xcb_shm_put_image", "libxcb-shm.so.0");
    real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
         sendEvent, segment, offset);
    FrameDelivered(c);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, std::uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, std::uint16_t width, std::uint16_t height, std::int16_t dstX,
                                std::int16_t dstY, std::uint8_t leftPad, std::uint8_t depth, std::uint32_t length,
                                const std::uint8_t* data) {
    using Fn = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint8_t, xcb_drawable_t, xcb_gcontext_t, std::uint16_t,
                                     std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                                     std::uint32_t, const std::uint8_t*);
    static const Fn real = Next<Fn>("xcb_put_image", "libxcb.so.1");
    real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, length, data);
    FrameDelivered(c);
}

}  // extern "C"
