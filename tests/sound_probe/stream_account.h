#pragma once

namespace mirupot::probe {

// Milliseconds on the probe's one clock, from its first use; the stream account's times too.
double msSinceStart();

}  // namespace mirupot::probe
