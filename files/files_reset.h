#pragma once
// Puts every record of the files layer back to its program-start value: the path fields,
// the parameter-file scratch, the series scratch and graph buffer, the lake-depth check
// table and pressed_button_id. For tests.
void reset_files_data();
