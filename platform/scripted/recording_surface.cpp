/*
 * Implements the test graphics surface: every public operation takes the one mutex, updates the
 * state that later queries and drawing depend on, and, for drawing and setting operations, appends
 * one text record to the log. The drawing position is kept twice, in window units for the log and
 * in viewport pixels for current_position, and each move updates both through the WindowMapping.
 * Changing the pixel size resets the viewport and the window mapping together. Test controls only
 * change what queries report or make text rotation fail; test reads hand back copies taken under
 * the lock.
 */
#include "platform/scripted/recording_surface.h"

#include <charconv>
#include <cstdio>

#include "platform/field_format.h"
#include "platform/font_options.h"

namespace platform {

namespace {

constexpr int DEFAULT_FONT_WIDTH = 8;   // px, when the options give no width
constexpr int DEFAULT_FONT_HEIGHT = 16;  // px, when the options give no height

// "%0*X" pads with zeros to at least `digits` upper-case hex digits: hex(0xF0F, 4) gives "0F0F".
// The buffer holds 16 digits and the terminator; snprintf cuts anything longer.
std::string hex(unsigned value, int digits) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

}  // namespace

std::string log_number(double value) {
    // Negative zero compares equal to 0, so this assignment turns -0.0 into +0.0, which prints as
    // "0".
    if (value == 0) value = 0;  // no "-0" in the log
    char buffer[32];
    // to_chars with no format or precision writes the shortest text that reads back to the same
    // double, e.g. 1300.0 as "1300" and 0.1 as "0.1"; 32 characters cover every double in that
    // form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

RecordingSurface::RecordingSurface(int pixel_width, int pixel_height)
    : pixel_width_(pixel_width), pixel_height_(pixel_height) {
    // No lock is taken here: no other thread can reach the object before construction ends.
    reset_mapping();
}

void RecordingSurface::reset_mapping() {
    // The corners are inclusive, so a 640 by 480 surface gets the viewport 0,0 to 639,479.
    viewport_ = {0, 0, pixel_width_ - 1, pixel_height_ - 1};
    // Until the next set_window, window units are the viewport's own pixels.
    window_.clear_window();
}

// Takes no lock of its own: every caller already holds mutex_.
void RecordingSurface::record(std::string line) { log_.push_back(std::move(line)); }

// --- Test controls ---

void RecordingSurface::set_pixel_size(int width, int height) {
    std::lock_guard lock(mutex_);
    pixel_width_ = width;
    pixel_height_ = height;
    // The drawing positions are not remapped; they keep their values under the new mapping.
    reset_mapping();
}

void RecordingSurface::set_font_type(int type) {
    std::lock_guard lock(mutex_);
    font_type_ = type;
}

void RecordingSurface::set_zero_font_height(bool zero) {
    std::lock_guard lock(mutex_);
    zero_font_height_ = zero;
}

void RecordingSurface::set_rotation_fails(bool fails) {
    std::lock_guard lock(mutex_);
    rotation_fails_ = fails;
}

void RecordingSurface::set_init_fonts_result(int result) {
    std::lock_guard lock(mutex_);
    init_fonts_result_ = result;
}

// --- Test reads ---

std::vector<std::string> RecordingSurface::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::string RecordingSurface::log_text() const {
    std::lock_guard lock(mutex_);
    std::string text;
    // Every record ends in a newline, so an empty log gives an empty string.
    for (const auto& line : log_) text += line + "\n";
    return text;
}

std::vector<std::string> RecordingSurface::records(std::string_view kind) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const auto& line : log_) {
        const std::string_view view(line);
        // The kind is the text before the first space, or the whole line when find returns npos,
        // so "clear" matches as a whole and "line" does not match "linemask ...".
        if (view.substr(0, view.find(' ')) == kind) found.push_back(line);
    }
    return found;
}

void RecordingSurface::clear_log() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

RecordingSurface::Viewport RecordingSurface::viewport() const {
    std::lock_guard lock(mutex_);
    return viewport_;
}

FillMask RecordingSurface::fill_mask() const {
    std::lock_guard lock(mutex_);
    return fill_mask_;
}

WindowPoint RecordingSurface::window_position() const {
    std::lock_guard lock(mutex_);
    return position_;
}

int RecordingSurface::current_font() const {
    std::lock_guard lock(mutex_);
    return font_.number;
}

int RecordingSurface::direction_x() const {
    std::lock_guard lock(mutex_);
    return direction_x_;
}

int RecordingSurface::direction_y() const {
    std::lock_guard lock(mutex_);
    return direction_y_;
}

PixelPoint RecordingSurface::to_pixel(double x, double y) const {
    std::lock_guard lock(mutex_);
    // Maps through the current window and viewport size without moving the drawing position or
    // writing a record.
    return pixel_of(window_.to_viewport(x, y, viewport_size()));
}

// --- Mapping between window units and viewport pixels ---

ViewportSize RecordingSurface::viewport_size() const {
    // Inclusive bounds need the +1: a viewport from 0 to 639 is 640 pixels wide.
    return {viewport_.x1 - viewport_.x0 + 1, viewport_.y1 - viewport_.y0 + 1};
}

PixelPoint RecordingSurface::pixel_of(ViewportPosition position) const {
    const PixelIndex pixel = pixel_at(position, viewport_size());
    return {int(pixel.x), int(pixel.y)};
}

// --- GraphicsSurface ---

int RecordingSurface::pixel_width() const {
    std::lock_guard lock(mutex_);
    return pixel_width_;
}

int RecordingSurface::pixel_height() const {
    std::lock_guard lock(mutex_);
    return pixel_height_;
}

void RecordingSurface::set_viewport(int x0, int y0, int x1, int y1) {
    std::lock_guard lock(mutex_);
    // The window mapping and the drawing positions are left as they are; later mapping uses the
    // new viewport size.
    viewport_ = {x0, y0, x1, y1};
    record("viewport " + std::to_string(x0) + " " + std::to_string(y0) + " " +
           std::to_string(x1) + " " + std::to_string(y1));
}

void RecordingSurface::set_window(bool invert_y, double x0, double y0, double x1, double y1) {
    std::lock_guard lock(mutex_);
    // The drawing position is not remapped to the new window.
    window_.set_window(invert_y, x0, y0, x1, y1);
    record("window " + std::string(invert_y ? "1 " : "0 ") + log_number(x0) + " " +
           log_number(y0) + " " + log_number(x1) + " " + log_number(y1));
}

void RecordingSurface::clear_viewport() {
    std::lock_guard lock(mutex_);
    record("clear");
}

void RecordingSurface::set_colour(int palette_index) {
    std::lock_guard lock(mutex_);
    colour_ = palette_index;
    record("colour " + std::to_string(palette_index));
}

int RecordingSurface::colour() const {
    std::lock_guard lock(mutex_);
    return colour_;
}

void RecordingSurface::set_line_mask(std::uint16_t mask) {
    std::lock_guard lock(mutex_);
    line_mask_ = mask;
    record("linemask " + hex(mask, 4));
}

std::uint16_t RecordingSurface::line_mask() const {
    std::lock_guard lock(mutex_);
    return line_mask_;
}

void RecordingSurface::set_fill_mask(const FillMask& mask) {
    std::lock_guard lock(mutex_);
    fill_mask_ = mask;
    std::string line = "fillmask ";
    // Each row gives two hex digits, first row first, so eight rows make 16 characters after
    // "fillmask ".
    for (const auto row : mask) line += hex(row, 2);
    record(line);
}

void RecordingSurface::move_to(double x, double y) {
    std::lock_guard lock(mutex_);
    position_ = {x, y};
    // Both positions are updated together, so current_position reports the pixel of the point just
    // logged.
    pixel_position_ = window_.to_viewport(x, y, viewport_size());
    record("move " + log_number(x) + " " + log_number(y));
}

void RecordingSurface::move_to_pixel(int x, int y) {
    std::lock_guard lock(mutex_);
    // Here the pixel is given and the window position is derived by the inverse mapping.
    pixel_position_ = {double(x), double(y)};
    position_ = window_.to_window(pixel_position_, viewport_size());
    record("movepixel " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingSurface::line_to(double x, double y) {
    std::lock_guard lock(mutex_);
    // Logged before the move, so the record starts at the old drawing position.
    record("line " + log_number(position_.x) + " " + log_number(position_.y) + " " +
           log_number(x) + " " + log_number(y));
    position_ = {x, y};
    pixel_position_ = window_.to_viewport(x, y, viewport_size());
}

PixelPoint RecordingSurface::current_position() const {
    std::lock_guard lock(mutex_);
    return pixel_of(pixel_position_);
}

void RecordingSurface::rectangle(int control, double x0, double y0, double x1, double y1) {
    std::lock_guard lock(mutex_);
    record("rect " + std::to_string(control) + " " + log_number(x0) + " " + log_number(y0) +
           " " + log_number(x1) + " " + log_number(y1));
}

void RecordingSurface::ellipse(int control, double x0, double y0, double x1, double y1) {
    std::lock_guard lock(mutex_);
    record("ellipse " + std::to_string(control) + " " + log_number(x0) + " " +
           log_number(y0) + " " + log_number(x1) + " " + log_number(y1));
}

void RecordingSurface::polygon(int control, std::span<const WindowPoint> points) {
    std::lock_guard lock(mutex_);
    std::string line = "polygon " + std::to_string(control);
    for (const auto& point : points) line += " " + log_number(point.x) + "," + log_number(point.y);
    record(line);
}

int RecordingSurface::init_fonts() {
    std::lock_guard lock(mutex_);
    record("initfonts -> " + std::to_string(init_fonts_result_));
    return init_fonts_result_;
}

int RecordingSurface::select_font(std::string_view options) {
    std::lock_guard lock(mutex_);
    // Trailing blanks are dropped before parsing, numbering and logging alike, so options that
    // differ only in them share one number and log the same.
    const std::string trimmed(trim_trailing_blanks(options));
    const auto parsed = parse_font_options(trimmed);
    // -1 marks an option string that does not parse; font_ then keeps the previous font.
    int result = -1;
    if (parsed) {
        // font_numbers_ lives as long as the surface, so a string selected again gets the number
        // it had the first time.
        result = font_numbers_.number_for(trimmed);
        // A width or height that is missing (0 or less) falls back to 8 by 16 px.
        font_ = {result, parsed->width > 0 ? parsed->width : DEFAULT_FONT_WIDTH,
                 parsed->height > 0 ? parsed->height : DEFAULT_FONT_HEIGHT};
    }
    record("font " + trimmed + " -> " + std::to_string(result));
    return result;
}

FontInfo RecordingSurface::font_info() const {
    std::lock_guard lock(mutex_);
    // zero_font_height_ changes only this report; font_.height itself is kept.
    return {font_type_, font_.width, zero_font_height_ ? 0 : font_.height};
}

int RecordingSurface::text_extent(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Fixed pitch in either direction: "ABC" in an 8 px wide font gives 24. size() counts bytes,
    // so a multi-byte character adds its width once per byte.
    return int(text.size()) * font_.width;
}

void RecordingSurface::out_text(std::string_view text) {
    std::lock_guard lock(mutex_);
    // The text goes between the quotes as it is, and the drawing position does not move.
    record("text " + log_number(position_.x) + " " + log_number(position_.y) + " \"" +
           std::string(text) + "\"");
}

void RecordingSurface::set_text_direction(int dx, int dy) {
    std::lock_guard lock(mutex_);
    // Only (1, 0) and (0, 1) are accepted; (1, 0) always succeeds and so clears a status left
    // non-zero by a refused rotation.
    const bool across = dx == 1 && dy == 0;
    const bool upwards = dx == 0 && dy == 1;
    if (across || (upwards && !rotation_fails_)) {
        direction_x_ = dx;
        direction_y_ = dy;
        status_ = 0;
    } else {
        // On failure the previous direction is kept and only the status changes.
        status_ = 1;
    }
    std::string line = "direction " + std::to_string(dx) + " " + std::to_string(dy);
    // The suffix follows status_, so every refused change is marked in its record.
    if (status_ != 0) line += " failed";
    record(line);
}

int RecordingSurface::graphics_status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

}  // namespace platform
