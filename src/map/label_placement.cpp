/*
 * Finds room for labels beside their points by trying four places for each and taking the first
 * that is free. The list of taken boxes starts with all the marks and grows with each label
 * placed, so earlier wishes win over later ones.
 */
#include "map/label_placement.h"

#include <array>

namespace morvane {

namespace {

// The gap between a point's mark and its label.
constexpr double kGap = 2;

bool Overlap(const LabelBox& a, const LabelBox& b)
{
    // The comparisons are strict, so boxes that merely touch do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

std::vector<std::optional<LabelBox>> PlaceLabels(const std::vector<LabelWish>& wishes, double markHalf)
{
    std::vector<LabelBox> taken;
    taken.reserve(wishes.size() * 2);
    // All marks go in before any label, so that an early label cannot cover a later point's mark.
    for (const LabelWish& w : wishes)
        taken.push_back({w.point.x - markHalf, w.point.y - markHalf, 2 * markHalf, 2 * markHalf});
    std::vector<std::optional<LabelBox>> placed;
    placed.reserve(wishes.size());
    for (const LabelWish& w : wishes) {
        // For a point at (100, 100), markHalf 4 and a 30 by 10 label, right is 106, left 64, above
        // 90 and below 100.
        const double right = w.point.x + markHalf + kGap, left = w.point.x - markHalf - kGap - w.width;
        const double above = w.point.y - w.height, below = w.point.y;
        const std::array<LabelBox, 4> places = {{{right, above, w.width, w.height},
                                                 {right, below, w.width, w.height},
                                                 {left, above, w.width, w.height},
                                                 {left, below, w.width, w.height}}};
        std::optional<LabelBox> chosen;
        for (const LabelBox& place : places) {
            bool clear = true;
            for (const LabelBox& other : taken)
                clear = clear && !Overlap(place, other);
            if (clear) {
                chosen = place;
                break;
            }
        }
        if (chosen)
            taken.push_back(*chosen);
        // Pushed even when empty: the result has one entry per wish, at the same index.
        placed.push_back(chosen);
    }
    return placed;
}

} // namespace morvane
