/*
 * Reports a nonzero integrator code through a message box or silently, as the ones and tens digits
 * of the caller's ifail mode choose, and always hands the code back.
 */
#include "engine/integrator_report.h"

#include <string>

#include "platform/field_format.h"
#include "platform/windowing.h"

namespace {

constexpr std::size_t FIELD_LENGTH = 50;

}  // namespace

int report_integrator_error(int ifail_mode, int code, std::string_view routine_name) {
    if (code == 0) return 0;
    // Mode 1 returns silently; mode 11 gives ones 1, tens 1 and shows a non-fatal box; mode 0
    // shows a fatal one.
    const int ones = ifail_mode % 10;
    const int tens = (ifail_mode / 10) % 10;
    std::string_view heading = " Fatal error detected by routine: ";
    if (ones == 1) {
        if (tens == 0) return code;
        heading = " Non-fatal error detected by routine: ";
    }
    std::string text = platform::blank_padded(std::string(heading) + std::string(routine_name),
                                              FIELD_LENGTH);
    text += platform::blank_padded(" <> ifail = " + platform::format_integer(code, 3),
                                   FIELD_LENGTH);
    text += ' ';
    platform::windowing().message_box(text, "Integrator error detected", platform::MESSAGE_OK);
    return code;
}
