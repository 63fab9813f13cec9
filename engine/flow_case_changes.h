#pragma once
// Where the flow case changes within the run: the times at which the inflow or the
// outflow height meets the thermocline height. A flow case may last a small part of a
// step (where the mixed-layer depth sweeps past a flow height within a half day), so the
// run ends its pieces there as at the half days, and no step spans two flow cases.

// The earliest time strictly between first and last (days, first < last) at which the
// inflow or the outflow height passes from one side of the thermocline height to the
// other, from the heights at first and at last taken as linear in between (as every day
// table is between consecutive half days); last when neither does. Shows nothing.
double next_flow_case_change(double first, double last);
