/*
 * Tells category graph types apart and locates values in the data array.
 */
#include "charts/chart_records.h"

namespace charts {

bool is_category_graph(int graph_type) {
    return graph_type == BAR || graph_type == LINE || graph_type == LINE_ERROR_BARS;
}

int data_element_index(const DataRange& range, int r, int p, int k) {
    const int per_point = range.values_per_point;
    if (k < 1 || k > per_point || p < 1 || p > range.points) return -1;
    const int kk = range.value_order ? k : per_point - k + 1;
    // With 2 values per point and 3 points, r=2, p=1, k=2 gives 2 + 2 × (0 + 3) = 8.
    return kk + per_point * ((p - 1) + range.points * (r - 1));
}

}  // namespace charts
