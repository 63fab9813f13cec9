#pragma once
// Puts every record of the files layer back to its program-start value: the path fields,
// the parameter-file scratch, the series scratch and the lake-depth check table. For tests.
void reset_files_data();
