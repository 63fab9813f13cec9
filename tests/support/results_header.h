#pragma once
// The results file's header line as the user's files carry it, written out once for
// every suite that reads a results file: 273 characters, three leading blanks, the 23
// column names, no trailing blanks.

#include <string_view>

namespace test_support {

inline constexpr std::string_view WRITTEN_RESULTS_HEADER =
    "   Time    C(Epil)(ug/L) C(Hypol)(ug/L)  VolEpi(m^3)   VolHyp(m^3)  U(m/s)  Tw    "
    "kL(m/d)  MLD    dMLD/dt    Input      Cs            Cair      Evap(mm/day)  Case   "
    "InHeight      outheight     inflow        outflow       iexchange     makeup        "
    "makeup_mass     LakeArea";

}  // namespace test_support
