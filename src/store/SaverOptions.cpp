#include "store/SaverOptions.h"

namespace tavones {

void UpdateAnyOverlay(tSaverOptions& options) {
    options.AnyOverlay = options.ShowLegend || options.ShowCensus || options.ShowHistory || options.ShowActivity;
}

}  // namespace tavones
