/*
 * Defines the shared opening slider size, zero until something writes it.
 */
#include "controls/pipette/localePipette.h"

namespace localePipette {
int pipetteAverage = 0;
} // namespace localePipette
