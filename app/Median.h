// The middle of a set of figures (the upper middle of an even count; 0 for none), as the run
// reports print it: unlike the mean, one slow frame does not move it.
#pragma once

#include <vector>

namespace brimvale {

double Median(std::vector<double> values);

}  // namespace brimvale
