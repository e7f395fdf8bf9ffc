#pragma once

#include "framework/device/remote/RemoteSettingsBase.h"

namespace throng {

/// A geo-location service's answer.
struct GeoDataInfo {
    static constexpr std::string_view SuccessResult = "success";

    std::string Status;
    std::string Country;

    void Describe(Fields& fields) {
        fields("status", Status);
        fields("country", Country);
        fields.Require(!Status.empty() || !Country.empty(), "a location needs a status or a country");
    }

    bool IsSuccess() const { return Status == SuccessResult; }
    std::string ToString() const {
        return fmt::format("Country: {}, Success: {}", Country, IsSuccess() ? "True" : "False");
    }
};

/// Where to ask which country the player is in.
class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> {};

}  // namespace throng
