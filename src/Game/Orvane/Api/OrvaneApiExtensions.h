#pragma once

#include <functional>
#include <stdexcept>

#include "Game/API/ApiResult.h"
#include "Game/API/LeaderboardEntry.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/IPlatform.h"

/// Turns the platform's replies into the results of the service interfaces.
namespace Tandwick::OrvaneApiExtensions {

/// A code that is not negative would pass for success, so it becomes InternalError.
ApiStatus ToStatus(const Orvane::Error& error);
Orvane::Period ToPeriod(bool previous);
LeaderboardEntry ToEntry(const Orvane::BoardEntry& entry);

ApiResult<> ToApiResult(const Orvane::Reply<>& reply);

/// `selector` makes the payload of the reply's data. Data that is missing, or that it throws on, is an InternalError.
template <class Data, class Selector, class Result = ApiResult<std::invoke_result_t<Selector, const Data&>>>
Result ToApiResult(const Orvane::Reply<Data>& reply, Selector selector) {
    if (reply.error) {
        return Result::Error(ToStatus(*reply.error), reply.error->message);
    }
    if (!reply.data) {
        return Result::Error(ApiStatus::InternalError, "The platform's reply holds no data");
    }
    try {
        return Result::Success(selector(*reply.data));
    } catch (const std::exception& exception) {
        return Result::Error(ApiStatus::InternalError, exception.what());
    }
}

/// Calls the platform. Whatever is thrown on the way comes back as the reply's error.
template <class Data, class... Parameters>
Task<Orvane::Reply<Data>> CallPlatform(Task<Orvane::Reply<Data>> (Orvane::IPlatform::*operation)(Parameters...),
                                       std::type_identity_t<Parameters>... arguments) {
    try {
        co_return co_await std::invoke(operation, Services::Get<Orvane::IPlatform>(), std::move(arguments)...);
    } catch (const std::exception& exception) {
        const Orvane::Error error{static_cast<int>(ApiStatus::InternalError), exception.what()};
        co_return error;
    }
}

Task<ApiResult<LeaderboardEntry>> GetPlayerEntry(std::string leaderboardName, bool previous);

}  // namespace Tandwick::OrvaneApiExtensions
