#pragma once
// Where a colour lies across a part of the raster surface: the first and last image
// column holding a pixel of it, and the check that a left Y axis title shares no column
// with the frame or the tick labels.

#include "platform/qt/raster_surface.h"

namespace charts::testing {

struct PixelArea {
    int x0, y0, x1, y1;  // image px, inclusive
};

struct ColumnSpan {
    int first = -1;  // image px; -1 when the colour is absent
    int last = -1;
};

ColumnSpan columns_of(const platform::qt::RasterSurface& raster, int colour,
                      const PixelArea& area);

// In the left margin of a chart (from the frame's column, area.x0, to the plot box),
// expects the title's pixels right of the frame and left of every label's; the labels
// share their colour with the ticks and the frame.
void expect_y_title_between_frame_and_labels(const platform::qt::RasterSurface& raster,
                                             int title_colour, int label_colour,
                                             const PixelArea& margin);

}  // namespace charts::testing
