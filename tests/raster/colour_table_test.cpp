/*
 * Pins entries of the colour tables to worked values, both in the packed form and in the separate
 * red, green and blue tables. The last test fills a device buffer from the three channel tables
 * and requires it to equal the packed table at each index from 0 to 255, which ties the two forms
 * together.
 */
#include "raster/colour_table.h"

#include <gtest/gtest.h>

namespace vistel {
namespace {

struct WorkedColour {
    int index;
    // Red is the low byte: 0x00D2FF at index 180 is red 255, green 210, blue 0.
    int32_t colour; // 00BBGGRR
};

TEST(ColourTable, WorkedValuesHold) {
    const WorkedColour cases[] = {
        {0, 0x000000},   {50, 0xA4A4A4},  {98, 0xFCFCFC},  {100, 0xA0C300},
        {140, 0x00FF8A}, {180, 0x00D2FF}, {200, 0x0096FF}, {220, 0x0000EC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LOOK_TABLE()[c.index], c.colour) << "index " << c.index;
}

TEST(ColourTable, SegmentEndsAndSingleColours) {
    struct Rgb {
        int index, red, green, blue;
    } cases[] = {
        {1, 10, 10, 10},     {2, 14, 14, 14},     {29, 122, 122, 122}, {30, 124, 124, 124},
        {62, 188, 188, 188}, {70, 196, 196, 196}, {99, 254, 254, 254}, {108, 0, 235, 80},
        {111, 0, 244, 50},   {115, 0, 252, 10},   {116, 0, 253, 0},    {118, 6, 255, 0},
        {142, 150, 255, 0},  {165, 252, 255, 0},  {200, 255, 150, 0},  {204, 255, 130, 0},
        {214, 255, 30, 0},   {217, 246, 0, 0},    {219, 240, 0, 0},    {249, 95, 0, 0},
        {250, 0, 200, 255},  {251, 85, 0, 0},     {254, 20, 100, 100}, {255, 0, 0, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(REED_LOOK_UP_TABLE[c.index], c.red) << "index " << c.index;
        EXPECT_EQ(GREEN_LOOK_UP_TABLE[c.index], c.green) << "index " << c.index;
        EXPECT_EQ(BLUE_LOOK_UP_TABLE[c.index], c.blue) << "index " << c.index;
    }
}

TEST(ColourTable, SetupLookupMatchesTheSharedTable) {
    DEVICE_BUFFER_TYPE buf{};
    // Starts at something other than 0, so the check below proves that SETUP_LOOKUP sets it.
    int32_t error = 7;
    SETUP_LOOKUP(buf, REED_LOOK_UP_TABLE, GREEN_LOOK_UP_TABLE, BLUE_LOOK_UP_TABLE, 255, error);
    EXPECT_EQ(error, 0);
    for (int i = 0; i <= 255; ++i)
        EXPECT_EQ(buf.LOOK_TABLE[i], LOOK_TABLE()[i]) << "index " << i;
}

} // namespace
} // namespace vistel
