/*
 * Scans the raster column by column within an inclusive area and counts a column when any of its
 * rows there holds the asked palette index. The first and last such columns form the span, both
 * left at -1 when no column does. The title check takes the title's span over the whole margin,
 * but the labels' span only from one column right of the frame, because the frame shares the
 * labels' colour.
 */
#include "tests/charts/raster_columns.h"

#include <gtest/gtest.h>

namespace charts::testing {

namespace {

bool column_holds(const platform::qt::RasterSurface& raster, int colour, int x,
                  const PixelArea& area) {
    for (int y = area.y0; y <= area.y1; ++y) {
        if (raster.pixel_index(x, y) == colour) return true;
    }
    return false;
}

}  // namespace

ColumnSpan columns_of(const platform::qt::RasterSurface& raster, int colour,
                      const PixelArea& area) {
    ColumnSpan span;
    for (int x = area.x0; x <= area.x1; ++x) {
        if (!column_holds(raster, colour, x, area)) continue;
        if (span.first < 0) span.first = x;
        span.last = x;
    }
    return span;
}

void expect_y_title_between_frame_and_labels(const platform::qt::RasterSurface& raster,
                                             int title_colour, int label_colour,
                                             const PixelArea& margin) {
    const int frame = margin.x0;
    const ColumnSpan title = columns_of(raster, title_colour, margin);
    const ColumnSpan labels =
        columns_of(raster, label_colour, {frame + 1, margin.y0, margin.x1, margin.y1});
    ASSERT_GE(title.first, 0) << "the title left of the plot box";
    ASSERT_GE(labels.first, 0) << "tick labels left of the plot box";
    EXPECT_GT(title.first, frame) << "the title off the frame's line";
    // The title's last column must be left of the first column any label ink reaches.
    EXPECT_LT(title.last, labels.first) << "the title left of every label";
}

}  // namespace charts::testing
