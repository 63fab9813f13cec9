/*
 * Forwards every drawing call to the shown raster. It mirrors onto the alone twin only the calls
 * that decide where and how text lands: viewport, window, colour, pen position, fonts and text
 * direction. Lines only move the twin's pen, and shapes, masks and viewport clears reach only the
 * shown raster, so the twin never takes their ink. out_text draws each text on the freshly cleared
 * twin and scans it for an ink box. The free checks then group those boxes by the side of a chart
 * box they lie on and compare neighbours along each axis.
 */
#include "tests/charts/label_ink.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>

namespace charts::testing {

InkTracingSurface::InkTracingSurface(int pixel_width, int pixel_height)
    : shown_(pixel_width, pixel_height), alone_(pixel_width, pixel_height) {}

int InkTracingSurface::pixel_width() const { return shown_.pixel_width(); }
int InkTracingSurface::pixel_height() const { return shown_.pixel_height(); }
void InkTracingSurface::set_viewport(int x0, int y0, int x1, int y1) {
    shown_.set_viewport(x0, y0, x1, y1);
    alone_.set_viewport(x0, y0, x1, y1);
}
void InkTracingSurface::set_window(bool invert_y, double x0, double y0, double x1, double y1) {
    shown_.set_window(invert_y, x0, y0, x1, y1);
    alone_.set_window(invert_y, x0, y0, x1, y1);
}
void InkTracingSurface::clear_viewport() { shown_.clear_viewport(); }
void InkTracingSurface::set_colour(int palette_index) {
    shown_.set_colour(palette_index);
    // The scan in out_text reads one byte per pixel and counts only nonzero ones, so text in
    // palette index 0 would leave no ink on the twin; it is drawn there in 15 instead.
    alone_.set_colour(palette_index == 0 ? 15 : palette_index);  // ink shows on 0
}
int InkTracingSurface::colour() const { return shown_.colour(); }
void InkTracingSurface::set_line_mask(std::uint16_t mask) { shown_.set_line_mask(mask); }
std::uint16_t InkTracingSurface::line_mask() const { return shown_.line_mask(); }
void InkTracingSurface::set_fill_mask(const platform::FillMask& mask) {
    shown_.set_fill_mask(mask);
}
void InkTracingSurface::move_to(double x, double y) {
    shown_.move_to(x, y);
    alone_.move_to(x, y);
}
void InkTracingSurface::move_to_pixel(int x, int y) {
    shown_.move_to_pixel(x, y);
    alone_.move_to_pixel(x, y);
}
void InkTracingSurface::line_to(double x, double y) {
    shown_.line_to(x, y);
    // The twin only moves its pen, so a later text starts where it does on the shown raster but no
    // line ink enters the twin.
    alone_.move_to(x, y);
}
platform::PixelPoint InkTracingSurface::current_position() const {
    return shown_.current_position();
}
void InkTracingSurface::rectangle(int control, double x0, double y0, double x1, double y1) {
    shown_.rectangle(control, x0, y0, x1, y1);
}
void InkTracingSurface::ellipse(int control, double x0, double y0, double x1, double y1) {
    shown_.ellipse(control, x0, y0, x1, y1);
}
void InkTracingSurface::polygon(int control, std::span<const platform::WindowPoint> points) {
    shown_.polygon(control, points);
}
int InkTracingSurface::init_fonts() {
    // The twin's status is dropped; callers see only the shown raster's.
    alone_.init_fonts();
    return shown_.init_fonts();
}
int InkTracingSurface::select_font(std::string_view options) {
    alone_.select_font(options);
    return shown_.select_font(options);
}
platform::FontInfo InkTracingSurface::font_info() const { return shown_.font_info(); }
int InkTracingSurface::text_extent(std::string_view text) const {
    return shown_.text_extent(text);
}
void InkTracingSurface::set_text_direction(int dx, int dy) {
    shown_.set_text_direction(dx, dy);
    alone_.set_text_direction(dx, dy);
}
int InkTracingSurface::graphics_status() const { return shown_.graphics_status(); }

void InkTracingSurface::out_text(std::string_view text) {
    shown_.out_text(text);
    // Without this clear, the ink of earlier texts would widen this text's box.
    alone_.clear_all();
    alone_.out_text(text);
    const QImage image = alone_.image();
    // The box starts inverted (x0, y0 at the image size, x1, y1 at -1), so the first inked pixel
    // sets all four; ink at (3, 5) and (7, 9) gives {3, 5, 7, 9}.
    InkBox box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == 0) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                   std::max(box.y1, y)};
        }
    }
    // x1 still -1 means no pixel was inked, as for a blank text, and the text is not recorded.
    if (box.x1 >= 0) texts_.push_back({std::string(text), box});
}

namespace {

// The first four enumerators index NAMES in expect_labels_read_apart, so their order must match
// it.
enum Side { BOTTOM, LEFT, TOP, RIGHT, INSIDE };

// Texts with any letter or blank, such as axis titles, are not labels.
bool is_label(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.-*") == std::string::npos;
}

// Image y grows downward, so ink whose top lies below the box's bottom is BOTTOM. The tests run in
// this order, so ink both below and left counts as BOTTOM, and ink touching the box's edges counts
// as INSIDE.
Side side_of(const InkBox& b, const ChartBox& box) {
    if (b.y0 > box.bottom) return BOTTOM;
    if (b.y1 < box.top) return TOP;
    if (b.x1 < box.left) return LEFT;
    if (b.x0 > box.right) return RIGHT;
    return INSIDE;
}

bool across(Side side) { return side == BOTTOM || side == TOP; }

std::vector<InkedText> labels_on(const std::vector<InkedText>& texts, const ChartBox& box,
                                 Side side) {
    std::vector<InkedText> labels;
    for (const InkedText& t : texts) {
        if (is_label(t.text) && side_of(t.box, box) == side) labels.push_back(t);
    }
    // Labels are ordered by their leading edge along the axis: x0 across the top or bottom, y0 up
    // a side.
    std::sort(labels.begin(), labels.end(), [&](const InkedText& a, const InkedText& b) {
        return across(side) ? a.box.x0 < b.box.x0 : a.box.y0 < b.box.y0;
    });
    return labels;
}

}  // namespace

void expect_labels_read_apart(const std::vector<InkedText>& texts, const ChartBox& box,
                              const std::string& what) {
    constexpr std::array<const char*, 4> NAMES{"bottom", "left", "top", "right"};
    for (const Side side : {BOTTOM, LEFT, TOP, RIGHT}) {
        const std::vector<InkedText> labels = labels_on(texts, box, side);
        for (std::size_t j = 1; j < labels.size(); ++j) {
            const InkedText& a = labels[j - 1];
            const InkedText& b = labels[j];
            // Counts the blank columns or rows between neighbours: a.x1 = 40 and b.x0 = 52 leave
            // 11 blank columns, which passes with a 10 px label cell.
            const int blank = across(side) ? b.box.x0 - a.box.x1 - 1 : b.box.y0 - a.box.y1 - 1;
            EXPECT_NE(a.text, b.text) << what << ", " << NAMES[side] << " axis";
            // Up a side, a single blank row is enough.
            EXPECT_GT(blank, across(side) ? box.label_cell_width : 0) << what << ", " << NAMES[side] << " axis: \"" << a.text
                                << "\" and \"" << b.text << "\"";
        }
    }
}

namespace {

// The ink of `title` and the labels on `side`, both there.
void find_title_and_labels(const std::vector<InkedText>& texts, const ChartBox& box,
                           const std::string& title, Side side, InkBox& title_box,
                           std::vector<InkedText>& labels) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const InkedText& t) { return t.text == title; });
    // An ASSERT here returns only from this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The first text equal to the title is taken.
    ASSERT_NE(found, texts.end()) << "no title \"" << title << "\"";
    title_box = found->box;
    labels = labels_on(texts, box, side);
    ASSERT_FALSE(labels.empty()) << "no labels beside \"" << title << "\"";
}

}  // namespace

void expect_left_title_clear(const std::vector<InkedText>& texts, const ChartBox& box,
                             const std::string& title, const std::string& what) {
    InkBox t{};
    std::vector<InkedText> labels;
    ASSERT_NO_FATAL_FAILURE(find_title_and_labels(texts, box, title, LEFT, t, labels)) << what;
    // Starting at box.left keeps the bound at the plot box when every label starts further right.
    int nearest_label = box.left;
    for (const InkedText& l : labels) nearest_label = std::min(nearest_label, l.box.x0);
    const int to_frame = t.x0 - box.frame_left - 1;   // blank columns
    const int to_labels = nearest_label - t.x1 - 1;  // blank columns
    EXPECT_GE(to_frame, 0) << what << ": \"" << title << "\" right of the frame";
    // With the frame at column 20 and the title's ink from column 23, to_frame is 2 and the labels
    // must start at least 2 blank columns after the title; a title touching the frame still needs
    // 1.
    EXPECT_GE(to_labels, std::max(to_frame, 1)) << what << ": \"" << title << "\" and the labels";
}

void expect_bottom_title_clear(const std::vector<InkedText>& texts, const ChartBox& box,
                               const std::string& title, const std::string& what) {
    InkBox t{};
    std::vector<InkedText> labels;
    ASSERT_NO_FATAL_FAILURE(find_title_and_labels(texts, box, title, BOTTOM, t, labels)) << what;
    for (const InkedText& l : labels) {
        // Each bottom label's lowest row must leave at least one blank row above the title's top.
        EXPECT_GE(t.y0 - l.box.y1 - 1, 1) << what << ": \"" << title << "\" and \"" << l.text
                                          << "\"";
    }
}

}  // namespace charts::testing
