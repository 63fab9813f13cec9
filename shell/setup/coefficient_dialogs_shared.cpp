/*
 * Helpers shared by the two coefficient dialogs. They open a child of dialog 102 around a fill
 * routine and turn a typed day of the year into the water temperature for the preview. They also
 * read and write coefficient fields and keep the "Use:" radios in step with a pending method.
 * Values read are stored at once into model_parameters through member pointers, so undoing a
 * rejected read is left to the caller.
 */
#include "shell/setup/coefficient_dialogs_shared.h"

#include <cstddef>

#include "engine/day_table.h"
#include "engine/forcing_evaluation.h"
#include "platform/field_format.h"
#include "platform/free_format.h"
#include "platform/windowing.h"
#include "shell/message_buffers.h"
#include "shell/setup/series_entry.h"

namespace coefficient_dialogs {

namespace {

// Characters of a field text read from these dialogs.
constexpr std::size_t COEFFICIENT_FIELD_LENGTH = 90;

}  // namespace

void show_child_of_voc_dialog(platform::Dialog& parent, int control_id, int resource_id,
                              int time_edit, const std::function<void(platform::Dialog&)>& fill) {
    // The pressed button's id is kept before dialog 102 is closed and rebuilt.
    pressed_button_id = control_id;
    close_parent_dialog(parent, control_id);
    platform::Dialog child;
    child.load(resource_id);
    // The time field is set before fill runs, so the preview run by fill reads day 1.0.
    child.set_text(time_edit, "1.0");
    fill(child);
    child.show_modal();
    // The child is released only after show_modal returns; dialog 102 is rebuilt after that.
    child.release();
    reopen_parent_dialog(parent);
}

bool preview_water_temperature(const platform::Dialog& dialog, int time_edit,
                               double& temperature) {
    double day = 0.0;
    // Both ends pass: a day of exactly 0 or exactly DAYS_PER_YEAR is accepted.
    if (!read_coefficient(dialog, time_edit, day) || day > DAYS_PER_YEAR || day < 0.0) {
        show_message("Error reading calculation time\n365 > Time > 0 and numeric",
                     "Error reading information", platform::MESSAGE_OK);
        return false;
    }
    // The day is turned into a month position, day × 12 / DAYS_PER_YEAR. With DAYS_PER_YEAR at
    // 365, day 182.5 gives 6.0.
    temperature = interpolate_daily_table(daily_forcing.daily_values(WATER_TEMPERATURE),
                                          day * 12 / DAYS_PER_YEAR, DAYS_PER_YEAR);
    return true;
}

bool read_coefficient(const platform::Dialog& dialog, int control_id, double& value) {
    // At most COEFFICIENT_FIELD_LENGTH characters are read. Only ReadStatus::OK counts as a value.
    return platform::read_value(dialog.get_text(control_id, COEFFICIENT_FIELD_LENGTH), value) ==
           platform::ReadStatus::OK;
}

void show_coefficient(platform::Dialog& dialog, int control_id, double value) {
    dialog.set_text(control_id, platform::format_general_read_back(value, 12, 4));
}

void show_method(platform::Dialog& dialog, int32_t method, int method_1_radio,
                 int method_2_radio) {
    // A method other than 1 or 2 leaves both radios cleared.
    dialog.set_checked(method_1_radio, method == 1);
    dialog.set_checked(method_2_radio, method == 2);
}

void choose_method(platform::Dialog& dialog, int control_id, const MethodButtons& buttons,
                   int32_t& pending_method) {
    // Any control other than the method-2 radio counts as method 1.
    pending_method = control_id == buttons.method_2_radio ? 2 : 1;
    show_method(dialog, pending_method, buttons.method_1_radio, buttons.method_2_radio);
    // The information box appears only after the radios already show method 2.
    if (pending_method != 2) return;
    show_message(buttons.information_text, buttons.information_caption, platform::MESSAGE_OK);
}

std::string_view read_coefficient_fields(const platform::Dialog& dialog,
                                         std::span<const CoefficientField> fields,
                                         NamedError named) {
    std::string_view error;
    for (const CoefficientField& field : fields) {
        double value = 0.0;
        if (read_coefficient(dialog, field.control_id, value)) {
            model_parameters.*field.member = value;
        } else if (error.empty() || named == NamedError::LAST) {
            error = field.error_text;
        }
    }
    return error;
}

}  // namespace coefficient_dialogs
