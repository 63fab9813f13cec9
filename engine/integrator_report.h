#pragma once
// The message box that reports a failure of an integrator routine.

#include <string_view>

// Shows the failure `code` of the routine named `routine_name` (8 characters, such as
// " rkmadv ") when `ifail_mode` asks for it, and returns `code` unchanged; never stops
// the program. Code 0 shows nothing. The ones digit of the mode (remainder of division by
// 10) other than 1 reports a fatal error; a ones digit of 1 reports a non-fatal error
// when the tens digit is not 0, and is silent when it is 0 (mode 1).
// The text is two 50-character fields and a blank, captioned "Integrator error detected".
int report_integrator_error(int ifail_mode, int code, std::string_view routine_name);
