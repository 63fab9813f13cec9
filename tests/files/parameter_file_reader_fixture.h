#pragma once
// Helpers of the reader tests: parameter-file texts made from the built-in set-up, by
// changing the set-up before it is written or by editing the written lines.

#include <functional>
#include <string>
#include <vector>

#include "tests/files/files_fixture.h"

namespace files_test {

class ParameterFileReaderTest : public FilesTest {
protected:
    // The file of the built-in set-up after `change`; the data set is put back to its
    // start-up state afterwards.
    std::string file_with(const std::function<void()>& change);
    // The built-in file with its lines edited.
    std::string edited(const std::function<void(std::vector<std::string>&)>& edit);
    // The built-in file cut after its first `count` lines.
    std::string first_lines(std::size_t count);

    // Writes the text as "setup.par" and reads it.
    void read_text(const std::string& text);

    // The lines of the message window "PARAMETER FILE INPUT ERRORS" (empty when none).
    std::vector<std::string> error_lines();
    std::vector<std::string> box_texts();

    // Line numbers of the built-in file (0-based).
    static constexpr std::size_t LAKE_DEPTH_VALUES = 5;
    static constexpr std::size_t WIND_KIND = 12;
    static constexpr std::size_t PROFILE_COUNT = 22;
    static constexpr std::size_t PROFILE_FIRST_ROW = 24;
    static constexpr std::size_t INFLOW_HEIGHT_KIND = 26;
    static constexpr std::size_t DIFFUSIVITY_CODE = 41;
    static constexpr std::size_t SOLUBILITY_COEFFICIENTS = 47;
    static constexpr std::size_t TITLE = 49;
    static constexpr std::size_t COMMENT_2 = 51;
    static constexpr std::size_t EPILIMNION_KIND = 52;
    static constexpr std::size_t HYPOLIMNION_KIND = 54;
    static constexpr std::size_t HYPOLIMNION_VALUES = 55;
    static constexpr std::size_t HUMIDITY = 57;
};

inline const std::string FAILURE_BOX = "Errors in parameter file\nFILE NOT READ!!!!\nPlease check parameter file";
inline const std::string SUCCESS_BOX = "Parameter file read successfully";
inline const std::string FILE_TOO_LARGE_LINE = " Parameter file is larger than 16 MiB: not read";

}  // namespace files_test
