#pragma once

#include <array>
#include <cassert>
#include <string>
#include <vector>

namespace morvane {

enum class ControlKind {
    Label,
    TextBox,      // single line; multiLine for the comments box
    ComboBox,     // editable text with a drop-down list
    DropDownList, // a drop-down list that accepts only its items
    CommandButton,
    PictureButton, // a command button that shows a picture
    OptionButton,
    CheckBox,
    Frame, // holds other controls; their geometry is relative to it
};

// Position and size in pixels, relative to the container.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Geometry&) const = default;
};

// The properties of one control that the program uses. A window is a struct
// of these, named by their control names.
struct Control {
    std::string name;
    int index = -1; // position in its control array; -1 for a single control
    ControlKind kind = ControlKind::Label;
    std::string container; // object name of the frame that holds it; empty: the window

    std::string text; // caption or text
    std::string toolTip;
    // What a screen reader calls a box (the caption of the label beside it),
    // or a button whose caption is blank.
    std::string accessibleName;
    bool enabled = true;
    bool visible = true;
    bool value = false;  // checked or selected
    bool locked = false; // a text box that the operator cannot type into
    bool multiLine = false;
    bool underline = false;
    bool bold = false;
    int fontSize = 0; // points; 0 for the window's font
    std::vector<std::string> items;
    Geometry geometry;

    // "Text1(5)" for an array member, "Combo1" otherwise.
    std::string objectName() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
};

// A control as a window's design declares it.
inline Control MakeControl(std::string name, int index, ControlKind kind, std::string text, Geometry geometry = {},
                           std::string toolTip = "", std::string container = "")
{
    Control c;
    c.name = std::move(name);
    c.index = index;
    c.kind = kind;
    c.text = std::move(text);
    c.geometry = geometry;
    c.toolTip = std::move(toolTip);
    c.container = std::move(container);
    return c;
}

// A control array whose indices run from First to First + N - 1.
template <int First, std::size_t N> struct ControlArray {
    std::array<Control, N> controls;

    Control& operator[](int i)
    {
        assert(i >= First && i < First + static_cast<int>(N));
        return controls[static_cast<std::size_t>(i - First)];
    }
    const Control& operator[](int i) const
    {
        assert(i >= First && i < First + static_cast<int>(N));
        return controls[static_cast<std::size_t>(i - First)];
    }
    static constexpr int first() { return First; }
    static constexpr int last() { return First + static_cast<int>(N) - 1; }
    auto begin() { return controls.begin(); }
    auto end() { return controls.end(); }
};

struct MenuItem {
    std::string name;
    std::string caption;
    std::string parent; // name of the menu that holds it; empty: the menu bar
    bool checked = false;
    bool checkable = false;
    bool enabled = true;
    bool visible = true;
    std::string shortcut; // e.g. "F1"
};

struct Timer {
    std::string name;
    bool enabled = false;
    int interval = 0; // milliseconds
};

} // namespace morvane
