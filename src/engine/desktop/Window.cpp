#include "engine/desktop/Window.h"

#include "engine/desktop/QuitKeeper.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#if __has_feature(address_sanitizer)
// LeakSanitizer takes all that a graphics driver holds for a leak once the driver is unloaded, so keep it loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The desktop's message bus, which SDL connects to, keeps a buffer past its end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace throng {

namespace {

constexpr Vector2Int SmallestSize{180, 240};
/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// A software driver frees and allocates large buffers in every frame, and is up to three times slower when each of
/// them goes back to the system.
///
/// One heap for all threads: what the driver frees on a thread that prepares shaders then serves the game, where a
/// heap of the thread's own would keep it to no use once the thread has ended (15 MB for two such threads).
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_ARENA_MAX, 1);
}

Vector2Int FittedToDisplay(Vector2Int size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return size;
    const float scale = LargestShareOfDisplay * static_cast<float>(display.h) / static_cast<float>(size.y);
    return scale < 1 ? Vector2Int(Vector2(size) * scale) : size;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer has its own depth buffer, and only copies finished frames here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(bits, 8);

    const Vector2Int size = options.ShrinksToFit ? FittedToDisplay(options.Size) : options.Size;
    // Shown once it is watched: the display may destroy it as soon as it has a name.
    WindowLoss::TakeDisplayErrors();
    SDL_Window* window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        Fail("cannot open a window with OpenGL ES 3.0; is a graphics driver installed?");
    if (!options.IsOffscreen)
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool HasFallenBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

/// The first touch of each page of memory is slow enough to double the time of a frame in which a crowd grows or falls.
/// So what the game will come to need is touched at the start, and then kept by the heap. The blocks come from this
/// thread's heap, but another thread touches them, which took a tenth of a second of this one's.
class Window::MemoryWarmer {
public:
    MemoryWarmer() {
        KeepFreedMemory();
        for (std::unique_ptr<std::byte[]>& block : _blocks)
            block = std::make_unique_for_overwrite<std::byte[]>(BlockBytes);
        _toucher = std::jthread([this] {
            for (const std::unique_ptr<std::byte[]>& block : _blocks) {
                volatile std::byte* bytes = block.get();
                for (std::size_t page = 0; page < BlockBytes; page += PageBytes)
                    bytes[page] = std::byte{0};
            }
        });
    }

private:
    static constexpr std::size_t BlockBytes = 15 << 20;
    static constexpr std::size_t PageBytes = 4096;

    std::array<std::unique_ptr<std::byte[]>, 8> _blocks;
    std::jthread _toucher;  ///< Last, so that it is done before the blocks go back to the heap.
};

/// SDL waits for the display to map a window that it shows, and to unmap one that it destroys, which never comes when
/// the display has destroyed the window since the game last asked. The display's refusal to map or unmap it tells of
/// that, and the process then ends as for a close: at opening nothing of the game exists yet, and at the end the
/// quit has saved.
class Window::MappingWatch {
public:
    explicit MappingWatch(const WindowLoss& loss)
        : _watcher([this, &loss] {
              constexpr std::chrono::milliseconds lookEvery{100};
              std::unique_lock lock(_lock);
              while (!_shown.wait_for(lock, lookEvery, [this] { return _isShown; })) {
                  if (loss.IsLost())
                      _exit(EXIT_SUCCESS);
              }
          }) {}
    MappingWatch(const MappingWatch&) = delete;
    MappingWatch& operator=(const MappingWatch&) = delete;
    ~MappingWatch() {
        {
            const std::lock_guard lock(_lock);
            _isShown = true;
        }
        _shown.notify_one();
        _watcher.join();
    }

private:
    std::mutex _lock;
    std::condition_variable _shown;
    bool _isShown = false;
    std::thread _watcher;  ///< Last, for it uses the others.
};

/// A context of its own needs a surface of its own, for a surface may be current on one thread at a time.
class Window::HiddenContext final : public SideContext {
public:
    HiddenContext(SDL_Window* surface, SDL_GLContext context) : _surface(surface), _context(context) {}
    ~HiddenContext() override {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_surface);
    }

    /// On a thread of its own, which talks to the display here.
    bool MakeCurrent() override {
        const QuitKeeper::AsideDisplayCall call;
        return SDL_GL_MakeCurrent(_surface, _context) == 0;
    }
    /// Also frees what SDL keeps for the thread, which it would not know to free when a thread of ours ends.
    void Release() override {
        const QuitKeeper::AsideDisplayCall call;
        SDL_GL_MakeCurrent(_surface, nullptr);
        SDL_TLSCleanup();
    }

private:
    SDL_Window* _surface;
    SDL_GLContext _context;
};

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL would turn signals into events, which nobody reads once the loop has ended or while it waits for a window
    // that is gone; the loop takes them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot reach a display");
    if (HasFallenBackOnNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("cannot reach a display; throng-playtest runs the game without one");
    }
}

Window::Video::~Video() {
    if (!IsAbandoned)
        SDL_Quit();
}

Window::Window(const WindowOptions& options) : Window(options, MemoryWarmer()) {}

Window::Window(const WindowOptions& options, const MemoryWarmer& /*warmer*/)
    : _video(options.IsOffscreen),
      _window(OpenWindow(options), &SDL_DestroyWindow),
      _loss(_window.get()),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
    // Showing waits for the display to map the window, which it never does for one that is gone.
    if (_loss.IsLostByNow()) {
        Abandon();
        throw WindowClosedAtOpening();
    }
    if (!_context)
        Fail("the graphics driver does not offer OpenGL ES 3.0");
    const MappingWatch watch(_loss);
    SDL_ShowWindow(_window.get());
}

Window::~Window() {
    // The context needs no window to go.
    _context.reset();
    // The display is asked, for the window may have gone since the loop last looked.
    if (_loss.IsLostByNow()) {
        Abandon();
        return;
    }
    {
        const MappingWatch watch(_loss);
        _window.reset();
    }
    // What destroying asked of the display fails if the display has destroyed the window meanwhile. Those errors
    // must come while they are watched for, not once ending SDL has given them back to Xlib.
    _loss.AwaitAnswers();
}

void Window::Abandon() {
    _context.reset();
    // Hiding, which destroying begins with, would wait for ever for the display to unmap a window that is gone; and
    // ending SDL gives the display's errors back to Xlib, which ends the program on the first that the lost window
    // leaves behind as the display's connection closes.
    (void)_window.release();
    _video.IsAbandoned = true;
}

void Window::SetIcon(Bitmap picture) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Size.x, picture.Size.y, /*depth=*/32,
                                           /*pitch=*/picture.Size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), icon.get());
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToPixels(Vector2Int mousePosition) const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vector2(mousePosition.x, size.y - mousePosition.y) * Vector2(PixelSize()) / Vector2(glm::max(size, 1));
}

int Window::RefreshRate() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRate;
}

std::vector<std::unique_ptr<SideContext>> Window::MakeSideContexts(int count) {
    std::vector<std::unique_ptr<SideContext>> contexts;
    while (std::ssize(contexts) < count) {
        SDL_Window* surface =
            SDL_CreateWindow("", 0, 0, SmallestSize.x, SmallestSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = surface ? SDL_GL_CreateContext(surface) : nullptr;
        if (!context) {
            if (surface)
                SDL_DestroyWindow(surface);
            break;
        }
        contexts.push_back(std::make_unique<HiddenContext>(surface, context));
    }
    SDL_GL_MakeCurrent(_window.get(), _context.get());
    return contexts;
}

void Window::Present(int vSyncCount) {
    if (std::exchange(_vSyncCount, vSyncCount) != vSyncCount)
        SDL_GL_SetSwapInterval(vSyncCount);
    // The frame's drawing asks the display about the window, and finds it if the display has destroyed it. Shown
    // all the same, without the display's shared memory, the driver sent the picture from memory it had let go of
    // on finding the window gone, and the connection broke: a close would end as a lost display.
    if (_loss.IsLost())
        return;
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace throng
