#pragma once
// The checks of a parameter-file load that look at more than one item, and the commit.

#include <cstdint>

#include "engine/model_data.h"

struct ParameterFileScratch;

// The members of model_parameters that a load writes before its checks are done (the
// method codes and coefficients) or may have to give back (the relative humidity).
struct SavedMethodSet {
    int32_t diffusivity_method;
    int32_t solubility_method;
    double solubility_a, solubility_b;
    double ostwald_a0, ostwald_a1, ostwald_a2;
    double ostwald_b1, ostwald_b2, ostwald_b3;
    double salinity;
    double schmidt_d0, schmidt_d1, schmidt_d2, schmidt_d3;
    double molar_volume;
    double relative_humidity;
};
SavedMethodSet save_method_set(const ModelParameters& p);
void restore_method_set(const SavedMethodSet& saved, ModelParameters& p);

// Depths must fall strictly down the rows to exactly 0.0 in the last row, areas must not
// grow downwards; a profile of no row fails.
bool profile_shape_fails(const ParameterFileScratch& scratch);

// The final checks of the scratch, in order; each failure sets errors_found and writes
// its line to the message window.
void make_final_checks(ParameterFileScratch& scratch);

// Replaces the set-up by the scratch, prepares all fourteen series, puts in the profile,
// rebuilds the layer volumes and sets the scalars, title and comments.
void commit_parameter_file(const ParameterFileScratch& scratch);
