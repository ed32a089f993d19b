#pragma once

#include <QString>

// The 69 special characters that the special-character window of the editor and the pad of
// the study window offer, in the order of their buttons (button i has the tool tip text
// 370 + i, which says how to type the character).
inline constexpr int CharacterButtons_Count = 69;

// The character of button i; empty outside 0 to 68.
QString CharacterButtons_At(int i);
