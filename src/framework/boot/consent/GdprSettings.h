#pragma once

#include "engine/scene/Asset.h"

#include <algorithm>
#include <string>
#include <vector>

namespace throng {

namespace Gdpr {

/// The countries whose players must be asked for consent.
class GdprCountriesSettings : public Asset {
public:
    void Describe(Fields& fields) override { fields("countriesWithPrivacy", _countriesWithPrivacy); }

    /// By the exact name.
    bool ContainsCountry(std::string_view country) const {
        return std::ranges::find(_countriesWithPrivacy, country) != _countriesWithPrivacy.end();
    }

private:
    std::vector<std::string> _countriesWithPrivacy;
};

/// What the consent popup says.
class GdprPopupSettings : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("isDebug", _isDebug);
        fields("policyTexts", _policyTexts);
    }

    /// Whether to ask even a player who need not be asked.
    bool IsDebug() const { return _isDebug; }
    const std::vector<std::string>& PolicyTexts() const { return _policyTexts; }

private:
    bool _isDebug = false;
    std::vector<std::string> _policyTexts;
};

}  // namespace Gdpr

}  // namespace throng
