#pragma once
// A graphics surface for chart pictures that draws on a Qt raster surface and notes,
// for every text drawn, the box of its own ink: each text is drawn again alone on a
// blank twin of the raster, so that a text's ink is told apart from whatever lies near
// it. And the checks made on those boxes: on each side of the plot box the tick labels
// read apart, and the axis titles stand clear of them.

#include <string>
#include <vector>

#include "platform/qt/raster_surface.h"

namespace charts::testing {

struct InkBox {
    int x0, y0, x1, y1;  // image px, inclusive
};

struct InkedText {
    std::string text;
    InkBox box;
};

class InkTracingSurface final : public platform::GraphicsSurface {
public:
    InkTracingSurface(int pixel_width, int pixel_height);  // px

    const platform::qt::RasterSurface& raster() const { return shown_; }
    // The texts drawn, in order, each with its ink box (texts without ink left out).
    const std::vector<InkedText>& texts() const { return texts_; }

    int pixel_width() const override;
    int pixel_height() const override;
    void set_viewport(int x0, int y0, int x1, int y1) override;
    void set_window(bool invert_y, double x0, double y0, double x1, double y1) override;
    void clear_viewport() override;
    void set_colour(int palette_index) override;
    int colour() const override;
    void set_line_mask(std::uint16_t mask) override;
    std::uint16_t line_mask() const override;
    void set_fill_mask(const platform::FillMask& mask) override;
    void move_to(double x, double y) override;
    void move_to_pixel(int x, int y) override;
    void line_to(double x, double y) override;
    platform::PixelPoint current_position() const override;
    void rectangle(int control, double x0, double y0, double x1, double y1) override;
    void ellipse(int control, double x0, double y0, double x1, double y1) override;
    void polygon(int control, std::span<const platform::WindowPoint> points) override;
    int init_fonts() override;
    int select_font(std::string_view options) override;
    platform::FontInfo font_info() const override;
    int text_extent(std::string_view text) const override;
    void out_text(std::string_view text) override;
    void set_text_direction(int dx, int dy) override;
    int graphics_status() const override;

private:
    platform::qt::RasterSurface shown_;
    platform::qt::RasterSurface alone_;  // the twin each text is drawn on by itself
    std::vector<InkedText> texts_;
};

// The plot box of a chart in image px, its lines included, the frame's left column and
// the character width of the label font.
struct ChartBox {
    int left, top, right, bottom;
    int frame_left;
    int label_cell_width;  // px
};

// On each side of the plot box, the tick labels (texts of digits, points, signs or
// asterisks) in order along the axis: every label's text differs from its neighbours'
// and its ink box stands apart from its neighbours': across the top or bottom by more
// blank columns than a character of the label font is wide (a narrower blank reads as
// the spacing inside a number, "10. 12." as "10.12."), up a side by a blank row.
// `what` names the chart in failure messages.
void expect_labels_read_apart(const std::vector<InkedText>& texts, const ChartBox& box,
                              const std::string& what);

// The axis title `title` left of the plot box lies right of the frame and clear of the
// labels there (a blank column between), leaving the labels at least the gap it leaves
// the frame; and one below the
// plot box lies wholly below the labels there, with a blank row between.
void expect_left_title_clear(const std::vector<InkedText>& texts, const ChartBox& box,
                             const std::string& title, const std::string& what);
void expect_bottom_title_clear(const std::vector<InkedText>& texts, const ChartBox& box,
                               const std::string& title, const std::string& what);

}  // namespace charts::testing
