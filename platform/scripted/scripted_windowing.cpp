/*
 * Implements the scripted windowing backend: the test queues answers and Enter presses and reads
 * records, while the program under test, possibly on another thread, calls the WindowingBackend
 * methods. All state is guarded by mutex_, and changed_ is notified when a box is recorded and
 * when an Enter press arrives, is waited for or is taken, so wait_for_boxes and
 * wait_until_waiting_for_enter can keep the two threads in step. Graphics go to own_surface_
 * unless use_surface points elsewhere, and read_window_config reports that surface's pixel size.
 * Menu routines and wait_until conditions run without the lock because they may call back into
 * this backend.
 */
#include "platform/scripted/scripted_windowing.h"

#include <thread>

namespace platform {

namespace {
constexpr int DEFAULT_TEXT_COLUMNS = 80;
constexpr int DEFAULT_TEXT_ROWS = 30;
constexpr int DEFAULT_COLOURS = PALETTE_SIZE;
constexpr int DEFAULT_FONT_SIZE = 16;  // px, height of a text cell
}  // namespace

// Starts as an 80 by 30 text window with PALETTE_SIZE colours and 16 px text cells, drawing on the
// backend's own 640 by 480 surface.
ScriptedWindowing::ScriptedWindowing() : own_surface_(640, 480), surface_(&own_surface_) {
    window_config_.text_columns = DEFAULT_TEXT_COLUMNS;
    window_config_.text_rows = DEFAULT_TEXT_ROWS;
    window_config_.colours = DEFAULT_COLOURS;
    window_config_.font_size = DEFAULT_FONT_SIZE;
}

// --- Script ---

void ScriptedWindowing::queue_answer(int answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void ScriptedWindowing::queue_enter(int count) {
    std::lock_guard lock(mutex_);
    // Presses add up, and each satisfies one wait; notify_all wakes a thread already waiting in
    // main_window_wait_for_enter.
    pending_enters_ += count;
    changed_.notify_all();
}

void ScriptedWindowing::press_enter() { queue_enter(1); }

void ScriptedWindowing::set_enter_timeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(mutex_);
    enter_timeout_ = timeout;
}

void ScriptedWindowing::set_window_config_refused(bool refused) {
    std::lock_guard lock(mutex_);
    window_config_refused_ = refused;
}

void ScriptedWindowing::use_surface(GraphicsSurface& surface) {
    std::lock_guard lock(mutex_);
    surface_ = &surface;
}

bool ScriptedWindowing::invoke_menu(std::string_view text, bool checked) {
    MenuRoutine routine;
    {
        std::lock_guard lock(mutex_);
        // The first entry whose text matches exactly is taken; a later entry with the same text is
        // never invoked here.
        const RecordedMenuEntry* found = nullptr;
        for (const auto& entry : menu_entries_) {
            if (entry.text == text) {
                found = &entry;
                break;
            }
        }
        if (found == nullptr) return false;
        // An entry without a routine was added as a predefined command, so the command is recorded
        // instead of run.
        if (!found->routine) {
            invoked_commands_.push_back(found->command);
            return true;
        }
        // A copy is taken under the lock so the call does not depend on menu_entries_, which may
        // grow while the routine runs.
        routine = found->routine;
    }
    routine(checked);  // unlocked: the routine may show boxes of its own
    return true;
}

// --- Waiting for another thread ---

bool ScriptedWindowing::wait_for_boxes(std::size_t count,
                                       std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Counts every box recorded so far, not only new ones; gives false if fewer than `count`
    // arrive within the timeout.
    return changed_.wait_for(lock, timeout, [&] { return boxes_.size() >= count; });
}

bool ScriptedWindowing::wait_until_waiting_for_enter(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return threads_waiting_for_enter_ > 0; });
}

// --- Records ---

std::vector<RecordedBox> ScriptedWindowing::boxes() const {
    std::lock_guard lock(mutex_);
    return boxes_;
}

int ScriptedWindowing::unanswered_questions() const {
    std::lock_guard lock(mutex_);
    return unanswered_questions_;
}

std::vector<RecordedMenuEntry> ScriptedWindowing::menu_entries() const {
    std::lock_guard lock(mutex_);
    return menu_entries_;
}

std::vector<PredefinedCommand> ScriptedWindowing::invoked_commands() const {
    std::lock_guard lock(mutex_);
    return invoked_commands_;
}

std::optional<FrameGeometry> ScriptedWindowing::frame_geometry() const {
    std::lock_guard lock(mutex_);
    return frame_geometry_;
}

std::string ScriptedWindowing::about_text() const {
    std::lock_guard lock(mutex_);
    return about_text_;
}

bool ScriptedWindowing::unlocked_text_io() const {
    std::lock_guard lock(mutex_);
    return unlocked_text_io_;
}

std::optional<std::pair<int, int>> ScriptedWindowing::main_window_size() const {
    std::lock_guard lock(mutex_);
    return main_window_size_;
}

std::vector<WindowConfig> ScriptedWindowing::written_window_configs() const {
    std::lock_guard lock(mutex_);
    return written_window_configs_;
}

std::vector<std::string> ScriptedWindowing::main_window_lines() const {
    std::lock_guard lock(mutex_);
    return main_window_lines_;
}

std::vector<std::string> ScriptedWindowing::main_window_visible_lines() const {
    std::lock_guard lock(mutex_);
    // first_visible_line_ is the line count at the last clear: with three lines written, a clear
    // and two more, this returns the last two while main_window_lines() still returns all five.
    return {main_window_lines_.begin() + std::ptrdiff_t(first_visible_line_),
            main_window_lines_.end()};
}

std::optional<std::array<int, 4>> ScriptedWindowing::pointed_main_window_region() const {
    std::lock_guard lock(mutex_);
    return pointed_region_;
}

int ScriptedWindowing::main_window_clears() const {
    std::lock_guard lock(mutex_);
    return main_window_clears_;
}

int ScriptedWindowing::condition_waits() const {
    std::lock_guard lock(mutex_);
    return condition_waits_;
}

int ScriptedWindowing::enter_waits() const {
    std::lock_guard lock(mutex_);
    return enter_waits_;
}

std::optional<RecordedTextWindow> ScriptedWindowing::text_window(int unit) const {
    std::lock_guard lock(mutex_);
    const auto found = open_text_windows_.find(unit);
    if (found == open_text_windows_.end()) return std::nullopt;
    return found->second;
}

std::vector<RecordedTextWindow> ScriptedWindowing::closed_text_windows() const {
    std::lock_guard lock(mutex_);
    return closed_text_windows_;
}

bool ScriptedWindowing::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::string ScriptedWindowing::stop_message() const {
    std::lock_guard lock(mutex_);
    return stop_message_;
}

std::vector<std::string> ScriptedWindowing::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

// Always the backend's own surface, even after use_surface sent drawing elsewhere.
RecordingSurface& ScriptedWindowing::recording_surface() { return own_surface_; }

// --- WindowingBackend ---

void ScriptedWindowing::set_frame_geometry(int left, int top, int width, int height) {
    std::lock_guard lock(mutex_);
    frame_geometry_ = FrameGeometry{left, top, width, height};
}

bool ScriptedWindowing::append_menu_entry(int menu, int state, std::string_view text,
                                          MenuRoutine routine) {
    std::lock_guard lock(mutex_);
    menu_entries_.push_back({menu, state, std::string(text), std::move(routine),
                             PredefinedCommand::NONE});
    return true;
}

bool ScriptedWindowing::append_menu_entry(int menu, int state, std::string_view text,
                                          PredefinedCommand command) {
    std::lock_guard lock(mutex_);
    menu_entries_.push_back({menu, state, std::string(text), MenuRoutine{}, command});
    return true;
}

void ScriptedWindowing::set_about_text(std::string_view text) {
    std::lock_guard lock(mutex_);
    about_text_ = text;
}

void ScriptedWindowing::set_unlocked_text_io() {
    std::lock_guard lock(mutex_);
    unlocked_text_io_ = true;
}

void ScriptedWindowing::set_main_window_size(int columns, int rows) {
    std::lock_guard lock(mutex_);
    main_window_size_ = std::pair{columns, rows};
    // The configuration that read_window_config reports changes with it.
    window_config_.text_columns = columns;
    window_config_.text_rows = rows;
}

bool ScriptedWindowing::read_window_config(WindowConfig& config) {
    std::lock_guard lock(mutex_);
    config = window_config_;
    config.pixel_width = surface_->pixel_width();
    config.pixel_height = surface_->pixel_height();
    return true;
}

bool ScriptedWindowing::write_window_config(const WindowConfig& config) {
    std::lock_guard lock(mutex_);
    written_window_configs_.push_back(config);
    // A refused configuration is still recorded but not applied.
    if (window_config_refused_) return false;
    // -1 asks for the default: text_columns -1 and text_rows 40 give 80 columns and 40 rows. Pixel
    // sizes are not taken over; reads report the surface's.
    const auto chosen = [](int asked, int fallback) { return asked == -1 ? fallback : asked; };
    window_config_.text_columns = chosen(config.text_columns, DEFAULT_TEXT_COLUMNS);
    window_config_.text_rows = chosen(config.text_rows, DEFAULT_TEXT_ROWS);
    window_config_.colours = chosen(config.colours, DEFAULT_COLOURS);
    window_config_.font_size = chosen(config.font_size, DEFAULT_FONT_SIZE);
    window_config_.title = config.title;
    return true;
}

void ScriptedWindowing::main_window_write_line(std::string_view line) {
    std::lock_guard lock(mutex_);
    main_window_lines_.emplace_back(line);
}

void ScriptedWindowing::main_window_clear() {
    std::lock_guard lock(mutex_);
    ++main_window_clears_;
    // Clearing hides the lines written so far without dropping them, and forgets any pointed
    // region.
    first_visible_line_ = main_window_lines_.size();
    pointed_region_.reset();
}

void ScriptedWindowing::point_at_main_window_region(int x0, int y0, int x1, int y1) {
    std::lock_guard lock(mutex_);
    pointed_region_ = std::array<int, 4>{x0, y0, x1, y1};
}

void ScriptedWindowing::main_window_wait_for_enter() {
    std::unique_lock lock(mutex_);
    ++enter_waits_;
    // Announces the waiting thread so wait_until_waiting_for_enter can return.
    ++threads_waiting_for_enter_;
    changed_.notify_all();
    const bool pressed =
        changed_.wait_for(lock, enter_timeout_, [&] { return pending_enters_ > 0; });
    --threads_waiting_for_enter_;
    if (pressed) {
        --pending_enters_;
    } else {
        // A timeout is recorded as a failure and the call returns as after a press.
        failures_.push_back("main_window_wait_for_enter timed out");
    }
    changed_.notify_all();
}

bool ScriptedWindowing::wait_until(const std::function<bool()>& condition) {
    // wait_until uses the same timeout as the wait for Enter.
    std::chrono::milliseconds timeout{};
    {
        std::lock_guard lock(mutex_);
        ++condition_waits_;
        timeout = enter_timeout_;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {  // tested unlocked: it may call this backend
        {
            std::lock_guard lock(mutex_);
            // Once end_program_during_waits was called, waits end with false and record no
            // failure.
            if (program_ending_) return false;
        }
        // The condition is tested before the deadline each round, so a condition that holds on the
        // last poll still wins.
        if (std::chrono::steady_clock::now() > deadline) {
            std::lock_guard lock(mutex_);
            failures_.push_back("wait_until timed out");
            return false;
        }
        std::this_thread::sleep_for(WAIT_POLL_INTERVAL);
    }
    return true;
}

void ScriptedWindowing::end_program_during_waits() {
    std::lock_guard lock(mutex_);
    program_ending_ = true;
}

GraphicsSurface& ScriptedWindowing::main_window_surface() {
    std::lock_guard lock(mutex_);
    // The reference is used after the lock is gone; a surface given to use_surface must outlive
    // its use.
    return *surface_;
}

bool ScriptedWindowing::open_text_window(int unit, std::string_view title) {
    std::lock_guard lock(mutex_);
    // Reopening a unit first closes the old window, which moves with its lines to
    // closed_text_windows_.
    close_text_window_locked(unit);
    open_text_windows_[unit] = RecordedTextWindow{unit, std::string(title), {}, true};
    return true;
}

void ScriptedWindowing::write_text_window(int unit, std::string_view line) {
    std::lock_guard lock(mutex_);
    const auto found = open_text_windows_.find(unit);
    if (found == open_text_windows_.end()) {
        // A write to a unit that is not open is recorded as a failure together with the line, and
        // the line is dropped.
        failures_.push_back("write to text window unit " + std::to_string(unit) +
                            " that is not open: " + std::string(line));
        return;
    }
    found->second.lines.emplace_back(line);
}

void ScriptedWindowing::close_text_window(int unit) {
    std::lock_guard lock(mutex_);
    close_text_window_locked(unit);
}

void ScriptedWindowing::close_text_window_locked(int unit) {
    const auto found = open_text_windows_.find(unit);
    if (found == open_text_windows_.end()) return;
    found->second.open = false;
    // Moved out before erase, which would otherwise destroy the window's lines.
    closed_text_windows_.push_back(std::move(found->second));
    open_text_windows_.erase(found);
}

int ScriptedWindowing::message_box(std::string_view text, std::string_view caption, int style) {
    std::lock_guard lock(mutex_);
    // With no queued answer, any box but a yes/no question is answered ANSWER_OK.
    RecordedBox box{std::string(text), std::string(caption), style, ANSWER_OK, false};
    // A queued answer is taken by the next box of any style, not only by questions.
    if (!answers_.empty()) {
        box.answer = answers_.front();
        box.from_queue = true;
        answers_.pop_front();
    } else if (style == MESSAGE_YES_NO) {
        // An unscripted question is answered No and counted, so a test can check that none went
        // unanswered.
        box.answer = ANSWER_NO;
        ++unanswered_questions_;
    }
    boxes_.push_back(box);
    // Wakes wait_for_boxes in the test thread.
    changed_.notify_all();
    return box.answer;
}

void ScriptedWindowing::stop(std::string_view message) {
    std::lock_guard lock(mutex_);
    // Only records the stop and its message; nothing else here reacts to it.
    stopped_ = true;
    stop_message_ = message;
}

}  // namespace platform
