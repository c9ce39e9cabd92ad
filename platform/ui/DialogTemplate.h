// A dialog as resource data: caption, size and controls in dialog units
// (a quarter of the dialog font's average character width across, an eighth
// of its height down), with the ids, kinds, styles and texts the program's
// dialogs are made of. Dialog and PropertyPage build their windows from it.
#pragma once

#include "platform/paint/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    CheckBox, // automatic check box
    RadioButton, // automatic radio button
    GroupBox,
    Label, // static text; alignment from ControlFlag::Center/Right
    HorizontalLine, // an etched line
    Frame, // an etched or black rectangle
    Picture, // a static bitmap: text holds the bitmap's resource number
    Edit,
    ListBox,
    ComboBox, // drop-down list unless ControlFlag::Editable
    ScrollBar,
    Custom, // a window the dialog's own code creates in the rectangle
};

namespace ControlFlag {
inline constexpr std::uint32_t TabStop = 1u << 0;
inline constexpr std::uint32_t Group = 1u << 1;
inline constexpr std::uint32_t Disabled = 1u << 2;
inline constexpr std::uint32_t Hidden = 1u << 3;
inline constexpr std::uint32_t Center = 1u << 4; // labels
inline constexpr std::uint32_t Right = 1u << 5; // labels
inline constexpr std::uint32_t NoPrefix = 1u << 6; // labels: '&' is shown
inline constexpr std::uint32_t Multiline = 1u << 7; // edits
inline constexpr std::uint32_t ReadOnly = 1u << 8; // edits
inline constexpr std::uint32_t Password = 1u << 9; // edits
inline constexpr std::uint32_t AutoHScroll = 1u << 10; // edits
inline constexpr std::uint32_t VScroll = 1u << 11;
inline constexpr std::uint32_t Sort = 1u << 12; // lists
inline constexpr std::uint32_t Editable = 1u << 13; // combo boxes
inline constexpr std::uint32_t Border = 1u << 14;
inline constexpr std::uint32_t Number = 1u << 15; // edits: digits only
inline constexpr std::uint32_t WantReturn = 1u << 16; // edits
// Edits: letters turn into capitals as they are typed, by the program's
// Windows-1252 mapping ("ß" and "µ" have none and stay).
inline constexpr std::uint32_t UpperCase = 1u << 17;
} // namespace ControlFlag

struct DialogControlTemplate {
    ControlKind kind = ControlKind::Label;
    int id = -1; // -1: a static without id
    std::string text; // Windows-1252; '&' marks the mnemonic
    Rect bounds; // dialog units
    std::uint32_t flags = 0;
};

namespace DialogFlag {
inline constexpr std::uint32_t Child = 1u << 0; // a page or bar: no caption or frame
inline constexpr std::uint32_t Centered = 1u << 1;
inline constexpr std::uint32_t SystemMenu = 1u << 2;
inline constexpr std::uint32_t ContextHelp = 1u << 3;
// A top-level window without caption or frame (a splash): the dialog paints
// its own border.
inline constexpr std::uint32_t Popup = 1u << 4;
// Stays above the other windows.
inline constexpr std::uint32_t Topmost = 1u << 5;
} // namespace DialogFlag

struct DialogTemplate {
    int id = 0;
    std::string caption;
    Rect bounds; // dialog units; only the size counts for dialogs
    std::uint32_t flags = 0;
    std::string fontFace = "MS Sans Serif";
    int fontPointSize = 8;
    std::vector<DialogControlTemplate> controls;

    const DialogControlTemplate* findControl(int controlId) const;
};

// Dialog units <-> pixels with the base units of the template's font. The
// dialog font is pinned (the default 8-point face has base units 6 x 13) so
// that layouts come out the same on every machine.
struct DialogBaseUnits {
    int x = 6;
    int y = 13;
};
DialogBaseUnits dialogBaseUnits(const std::string& fontFace, int pointSize);
Rect dialogUnitsToPixels(const Rect& units, DialogBaseUnits base);
Size dialogUnitsToPixels(Size units, DialogBaseUnits base);

} // namespace platform
