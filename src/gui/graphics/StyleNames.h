#pragma once

// The names under which a style keeps its icons, fonts, colours and metrics. The Parse functions take the identifiers
// of style definitions and GUI descriptions: the names below in any case. Any other text gives the value 0.

#include <string_view>

#include "base/core/NamedEnum.h"

namespace ondrima {

// clang-format off
enum class YStdIcon : int {
    Left, Right, Up, Down, Add, Delete, MoveUp, MoveDown, Duplicate, Report, List, Eye, Plus, Minus, Mul, Div, Close,
    Maximize, Unmaximize, Minimize, Help, Collapse, Load, Save, SaveAs, Deletefile, Directory, DirectoryUp, Cancel, Ok,
    Default, Enable, Pencil, Selector, Eraser, Arrow, ClipboardCopy, ClipboardPaste, Process, Play, Pause, ZoomIn,
    ZoomOut, ZoomDefault, Bullet1, Bullet2, Bullet3, CheckBoxOff, CheckBoxOn, CheckBoxGrayed, Www, Mail, Phone,
};

enum class YStdBitmap : int { Yes, No, Notice, Question, Exclamation };

enum class YStdFont : int {
    Own = -1,  ///< The font of the control being drawn. A drawer resolves it; a style never sees it.
    Normal, Bold, Italic, Small, Large1, Large2, Large3, Large4,
};

enum class YStdCursor : int {
    Arrow, Wait, Cross, IBeam, Link, No, Pen, Eraser, Selection, Move, Size, ArrowUD, ArrowLR, Hollow,
};

enum class YStdColor : int { Text, Shape, Highlight, Light, Dark, Red, Green, Blue };

enum class YStyleMetric : int {
    DefLayoutSpace, ScrollerLayoutSpace, XSpaceInYContent, YSpaceInYContent, XBorderInYContent, YBorderInYContent,
    DefaultListBoxItemHeight, ListBoxItemCheckBoxSize, DefaultTreeItemHeight, TreeItemCheckBoxSize, AlphaEnabled,
    AlphaDisabled, TabSetLeftSize, TabSetRightSize, TabSetOverlapSize, MenuBarLeftSize, MenuBarRightSize,
    MenuBarOverlapSize, CheckBoxIconSize, MaxStdIconSizeX, MaxStdIconSizeY, MaxStdBitmapSizeX, MaxStdBitmapSizeY,
    HSplitterSize, VSplitterSize, WindowBorderSizeX, WindowBorderSizeY,
};
// clang-format on

inline constexpr int kStdIconCount = static_cast<int>(YStdIcon::Phone) + 1;
inline constexpr int kStdBitmapCount = static_cast<int>(YStdBitmap::Exclamation) + 1;
inline constexpr int kStdFontCount = static_cast<int>(YStdFont::Large4) + 1;
inline constexpr int kStdCursorCount = static_cast<int>(YStdCursor::Hollow) + 1;
inline constexpr int kStdColorCount = static_cast<int>(YStdColor::Blue) + 1;
inline constexpr int kStyleMetricCount = static_cast<int>(YStyleMetric::WindowBorderSizeY) + 1;

YStdIcon ParseStdIcon(std::u16string_view identifier);
YStdBitmap ParseStdBitmap(std::u16string_view identifier);
YStdFont ParseStdFont(std::u16string_view identifier);
YStdCursor ParseStdCursor(std::u16string_view identifier);
YStdColor ParseStdColor(std::u16string_view identifier);
YStyleMetric ParseStyleMetric(std::u16string_view identifier);

const EnumNameTable& NamesOf(YStdIcon);
const EnumNameTable& NamesOf(YStdBitmap);
const EnumNameTable& NamesOf(YStdFont);
const EnumNameTable& NamesOf(YStdCursor);
const EnumNameTable& NamesOf(YStdColor);
const EnumNameTable& NamesOf(YStyleMetric);

}  // namespace ondrima
