#pragma once

namespace throng {

/// An OpenGL ES 3.0 context of its own, which shares nothing with the window's: one other thread makes it current,
/// works in it and lets it go before it is destroyed.
class SideContext {
public:
    SideContext() = default;
    SideContext(const SideContext&) = delete;
    SideContext& operator=(const SideContext&) = delete;
    virtual ~SideContext() = default;

    /// On the thread that works in it. False if the driver refuses.
    virtual bool MakeCurrent() = 0;
    virtual void Release() = 0;
};

}  // namespace throng
