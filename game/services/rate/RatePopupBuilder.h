#pragma once

namespace ZK::Rate {

class RateManager;

// Lays out the rating popup on a canvas of its own above every scene panel, closed: a dimmed backdrop
// and a sheet at the bottom with the title, five stars, the feedback view and the submit button.
RateManager* BuildRatePopup();

}  // namespace ZK::Rate
