#pragma once

namespace ondrima {

struct YParameterInfo;

/// Moves a parameter at random by up to `amount` of its range; at exactly 1, to anywhere in it. Switches get a coin
/// from one half on. Tells nobody, and leaves alone a record that is not `randomizable`.
void RandomizeParameterValue(YParameterInfo& record, double amount);

}  // namespace ondrima
