/*
 * Checks fw::CentredFrameCorner against a table of cases. Each case gives an area as a QRect of
 * left, top, width and height, a frame size, and the expected corner. Where the frame fits along a
 * direction, the corner lies half the spare room in from the area's edge, rounded down. Where the
 * frame is larger along a direction, even by one pixel, the corner stays on the area's edge.
 */
#include "framework/qt/Placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlacementCase {
    const char* what;
    QRect area;
    QSize frame;
    QPoint corner;
};

// Lets gtest name a failing case by its description.
void PrintTo(const PlacementCase& placement, std::ostream* out) { *out << placement.what; }

class CentredFrameCornerTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CentredFrameCornerTest, CentresTheFrameInTheAreaAndKeepsTheCornerOfALargerOneOnIt) {
    const PlacementCase& placement = GetParam();
    const QPoint corner = fw::CentredFrameCorner(placement.area, placement.frame);
    EXPECT_EQ(corner.x(), placement.corner.x()) << placement.what;
    EXPECT_EQ(corner.y(), placement.corner.y()) << placement.what;
}

// For the first case, (1280 − 682) / 2 = 299 and (1024 − 563) / 2 = 230.5, taken as 230. The
// second adds its offsets: 100 + 300 = 400 and 30 + 250 = 280.
INSTANTIATE_TEST_SUITE_P(
    Frames, CentredFrameCornerTest,
    ::testing::Values(
        PlacementCase{"a frame that fits the screen", {0, 0, 1280, 1024}, {682, 563}, {299, 230}},
        PlacementCase{"an area that panels leave", {100, 30, 1180, 994}, {580, 494}, {400, 280}},
        PlacementCase{"a second screen", {1280, 0, 1920, 1080}, {800, 600}, {1840, 240}},
        PlacementCase{"a frame the size of the area", {0, 24, 640, 488}, {640, 488}, {0, 24}},
        PlacementCase{"a frame taller than the area", {0, 0, 1280, 1024}, {1104, 1088}, {88, 0}},
        PlacementCase{"a frame wider than the area", {0, 0, 1280, 1024}, {1362, 500}, {0, 262}},
        PlacementCase{"a frame larger both ways", {0, 0, 640, 512}, {682, 563}, {0, 0}},
        PlacementCase{"a frame larger than an area that panels leave", {100, 30, 540, 482}, {682, 563}, {100, 30}},
        PlacementCase{"a frame larger than a second screen", {1280, 0, 1920, 1080}, {2000, 1100}, {1280, 0}},
        PlacementCase{"one pixel too large", {0, 0, 1280, 1024}, {1281, 1025}, {0, 0}}));

}  // namespace
