#pragma once

namespace morvane::ui {

// The windows' design sizes are in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

} // namespace morvane::ui
