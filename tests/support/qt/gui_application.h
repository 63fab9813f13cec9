#pragma once
// A Qt GUI application for programs that have none of their own (the benchmarks): the
// raster surface needs one for its fonts.

namespace test_support {

// Makes an offscreen QGuiApplication when the process has no Qt application yet; it
// lives as long as the process, as Qt expects of its application object.
void ensure_gui_application();

}  // namespace test_support
