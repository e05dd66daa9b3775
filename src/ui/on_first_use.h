#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace morvane::ui {

// A window made the first time the core wants it rather than when the main
// window is: most runs never open most windows, and each costs start-up
// time. Once made it stays, and is rendered with the others.
template <typename Window> class OnFirstUse {
public:
    OnFirstUse(std::function<std::unique_ptr<Window>()> make, std::function<bool()> wanted)
        : make_(std::move(make)), wanted_(std::move(wanted))
    {
    }

    // Shows the core's state, making the window first if the core now wants it.
    void render()
    {
        if (window_ || wanted_())
            get().render();
    }

    Window& get()
    {
        if (!window_)
            window_ = make_();
        return *window_;
    }

private:
    std::function<std::unique_ptr<Window>()> make_;
    std::function<bool()> wanted_;
    std::unique_ptr<Window> window_;
};

} // namespace morvane::ui
