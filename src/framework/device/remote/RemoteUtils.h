#pragma once

#include "engine/data/Formats.h"
#include "framework/device/remote/RemoteManager.h"
#include "framework/device/remote/RemoteSettingsBase.h"

#include <optional>

namespace throng {

/// Typed fetches.
namespace RemoteUtils {

/// Nothing unless the text is JSON of T's shape. Keys that T does not know are ignored.
template <class T>
std::optional<T> TryParse(std::string_view json) {
    try {
        const DataNode node = ParseJson(json);
        if (node.IsNull())
            return std::nullopt;
        return FromData<T>(node, {.IgnoreUnknownKeys = true});
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Always answers: with the default value if there is no network, the fetch fails or the reply is not a T.
template <class T>
void GetRemoteInfo(const RemoteSettingsBase<T>& settings, std::type_identity_t<Action<const T&>> callback) {
    auto answer = [callback = std::move(callback), fallback = settings.DefaultValue()](const std::string& text) {
        callback(TryParse<T>(text).value_or(fallback));
    };
    RemoteManager::Instance().GetRemoteInfo(settings.Uri(), Unowned(std::move(answer)));
}

}  // namespace RemoteUtils

}  // namespace throng
