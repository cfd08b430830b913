#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

// Classifies the install once as organic or paid, from the run's first conversion data and the remote
// list of paid media sources, saves the result and announces it. Organic until classified.
class AttributionManager : public engine::Behaviour {
public:
    // Raised with the media source and whether the player is organic.
    static inline engine::Event<const std::string&, bool> OnAttributionDataProcessed;

    // Saved values, read at every access and saved at every write.
    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    static bool IsCheckedUserOrganic();
    static void SetIsCheckedUserOrganic(bool value);
    static std::string MediaSource();
    static void SetMediaSource(const std::string& value);

    bool _isDebug = false;
    std::vector<std::string> rawNonOrganicSources;
    bool isRemoteConfigReady = false;

    void OnEnable() override;
    void OnDisable() override;

    void HandleRemoteConfigFetchDone();
    void ProcessConversionData(const std::string& conversionData);
    // Reads the remote list of paid media sources; an unreadable text gives an empty list (logged).
    void ParseNonOrganicSources(const std::string& text);

private:
    engine::Routine Classify(std::string conversionData);
    bool processed_ = false;
};
