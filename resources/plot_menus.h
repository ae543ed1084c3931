// The menu items the plot windows share (commands of the plot-window
// framework, graphics/plot_window.h), as entries and as whole pull-downs for
// the windows' menu tables. A window's own table picks what its menu holds.
#pragma once

#include "platform/menu.h"

namespace resources {

using platform::MenuEntry;

// Ids of the shared pull-downs (they send no command).
constexpr int kMoveMenuId = 400, kScaleMenuId = 410, kSystemMenuId = 420, kGraphMenuId = 699,
              kLvalMenuId = 704, kZvalMenuId = 708, kTimerMenuId = 9500;

inline constexpr MenuEntry kMoveItems[] = {
    {408, "~Left"}, {403, "~Right"}, {404, "~Up"}, {405, "~Down"}};

// Scale items.
inline constexpr MenuEntry kScaleEnlarge{402, "~Enlarge"};
inline constexpr MenuEntry kScaleShrink{401, "~Shrink"};
inline constexpr MenuEntry kScaleThick{406, "Th~ick"};
inline constexpr MenuEntry kScaleThin{407, "~Thin"};
inline constexpr MenuEntry kScaleHigher{416, "~Higher"};
inline constexpr MenuEntry kScaleLower{417, "~Lower"};
inline constexpr MenuEntry kScaleBack{409, "~Back"};
inline constexpr MenuEntry kScaleVarEnlarge{414, "~VarEnlarge"};
inline constexpr MenuEntry kScaleVarShrink{415, "Va~rShrink"};
inline constexpr MenuEntry kScaleTwoPoint{418, "~2PointEnlarge"};

// System items.
inline constexpr MenuEntry kSystemTextOffOn{419, "~Text off/on"};
inline constexpr MenuEntry kSystemSave{100, "~Save to metafile"};
inline constexpr MenuEntry kSystemCopy{97, "~Copy to clipboard"};
inline constexpr MenuEntry kSystemBedchange{134, "~BedchangeT+"};

// L-val concentraton: the sediment size shown, Sum (0) and 1 to 9.
inline constexpr MenuEntry kLvalItems[] = {
    {705, "~Sum"}, {706, "~1"}, {707, "~2"}, {717, "~3"}, {718, "~4"},
    {719, "~5"},   {720, "~6"}, {721, "~7"}, {722, "~8"}, {723, "~9"}};

// Z-val node of the plan views: k++, k--, the levels 1 to 20, Depth-avg.
inline constexpr MenuEntry kZvalItems[] = {
    {964, "k~++"}, {965, "k~--"}, {709, "~1"},  {710, "~2"},  {711, "~3"}, {712, "~5"},
    {713, "~8"},   {714, "1~0"},  {715, "15"},  {716, "20"},  {750, "~Depth-avg."}};

inline constexpr MenuEntry kTimerItems[] = {
    {9571, "~Start"}, {9581, "~End"},   {0, nullptr},      {9511, "~2 S"}, {9521, "~5 S"},
    {9531, "1~0 S"},  {9541, "20 S"},   {9551, "50 S"},    {9561, "~100 S"}};

// The Scale items of the windows without the two-point zoom.
inline constexpr MenuEntry kScaleItems[] = {
    kScaleEnlarge, kScaleShrink, kScaleThick, kScaleThin, kScaleHigher,
    kScaleLower,   kScaleBack,   kScaleVarEnlarge, kScaleVarShrink};

// The System items, without and with the bed change.
inline constexpr MenuEntry kSystemItems[] = {kSystemTextOffOn, kSystemSave, kSystemCopy};
inline constexpr MenuEntry kSystemBedchangeItems[] = {kSystemTextOffOn, kSystemSave, kSystemCopy,
                                                      kSystemBedchange};

inline constexpr MenuEntry kMovePulldown{kMoveMenuId, "~Move", kMoveItems};
inline constexpr MenuEntry kScalePulldown{kScaleMenuId, "~Scale", kScaleItems};
inline constexpr MenuEntry kSystemPulldown{kSystemMenuId, "S~ystem", kSystemItems};
inline constexpr MenuEntry kSystemBedchangePulldown{kSystemMenuId, "S~ystem",
                                                    kSystemBedchangeItems};
inline constexpr MenuEntry kLvalPulldown{kLvalMenuId, "~L-val concentraton", kLvalItems};
inline constexpr MenuEntry kZvalPulldown{kZvalMenuId, "~Z-val node", kZvalItems};
inline constexpr MenuEntry kTimerPulldown{kTimerMenuId, "T~imer", kTimerItems};

}  // namespace resources
