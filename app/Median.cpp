/*
 * Picks the middle by partly ordering its own copy: {4, 1, 3, 2} has index 2, giving 3.
 */
#include "app/Median.h"

#include <algorithm>
#include <cstddef>

namespace brimvale {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace brimvale
