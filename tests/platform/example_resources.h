// Small menu and dialog tables for the platform tests, in the layout of the
// real ones in resources/.
#pragma once

#include "platform/dialog.h"
#include "platform/menu.h"

namespace example {

using platform::DialogItem;
using platform::ItemKind;
using platform::MenuEntry;

inline constexpr MenuEntry kMove[] = {{408, "~Left"}, {403, "~Right"}};
inline constexpr MenuEntry kTimer[] = {
    {9571, "~Start"}, {9581, "~End"}, {0, nullptr}, {9511, "~2 S"}, {9561, "~100 S"}};
inline constexpr MenuEntry kQuality[] = {{941, "~1"}, {942, "~2"}, {943, "~3"}};
inline constexpr MenuEntry kSystem[] = {
    {7162, "~Values"}, {134, "~BedchangeT+"}, {7105, "Set ~mode"}, {940, "~Water quality", kQuality}};
inline constexpr MenuEntry kMenu[] = {
    {116, "~Move", kMove}, {118, "~Timer", kTimer}, {119, "~System", kSystem}, {5632, "~Help"}};

// A dialog with every kind of item: a 16-bit entry, text entries, a check
// box, a radio group and two buttons.
inline constexpr DialogItem kValuesItems[] = {
    {ItemKind::GroupBox, 7170, "Free surface options", 4, 30, 150, 40},
    {ItemKind::Label, 7180, "No. lines", 4, 110, 60, 10},
    {ItemKind::Entry, 7161, "", 70, 110, 40, 10},
    {ItemKind::Label, 7181, "Min.:", 4, 95, 60, 10},
    {ItemKind::Entry, 7151, "", 70, 95, 80, 10},
    {ItemKind::CheckBox, 5021, "~Block-corr.", 4, 80, 80, 10},
    {ItemKind::Radio, 5068, "~Backwater calculation", 8, 50, 140, 10, 1},
    {ItemKind::Radio, 5066, "~Tunnel", 8, 38, 140, 10, 1},
    {ItemKind::DefaultButton, 3779, "OK", 10, 6, 40, 14},
    {ItemKind::Button, 3778, "Cancel", 60, 6, 40, 14},
};
inline constexpr platform::DialogTemplate kValues{7150, "Contour values", 40, 40, 170, 130,
                                                  kValuesItems};

}  // namespace example
