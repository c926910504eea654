#pragma once
// The one factor by which a window's design grows so that all its captions
// fit: tried from the design size upwards in steps of 1/20.

#include <functional>

namespace relinkor::ui {

/// The first scale from 1 upwards, in steps of 1/20, at which `fitsAt` holds.
/// When none below `largest` does, the first step at or past `largest`.
double scaleToFit(const std::function<bool(double scale)>& fitsAt, double largest);

} // namespace relinkor::ui
