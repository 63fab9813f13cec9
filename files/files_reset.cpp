/*
 * Puts the parameter reader and writer, the series store and the series data file back to their
 * program-start state, one reset each.
 */
#include "files/files_reset.h"

#include "files/parameter_file_reader.h"
#include "files/parameter_file_writer.h"
#include "files/series_data_file.h"
#include "files/series_store.h"

void reset_files_data() {
    reset_parameter_file_reader();
    reset_parameter_file_writer();
    reset_series_store();
    reset_series_data_file();
}
