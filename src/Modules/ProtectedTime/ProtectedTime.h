#pragma once

#include <stdexcept>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The clock that game rules read, registered as a service. It is protected while its time comes from a source that
/// the player cannot set.
class ProtectedTime : public Component {
public:
    virtual DateTime UtcNow() const = 0;
    virtual bool isProtected() const = 0;
    /// Drops the trusted source.
    virtual void InvalidateProtection() {}
    /// Asks the trusted source again. Whatever comes of it, OnProtectedTimeChanged follows: for a clock without such
    /// a source, at the end of the frame.
    virtual void SynchroniseTime();
    /// True while it asks its trusted source, until which it may not know that the day has turned.
    virtual bool isSynchronising() const { return false; }

    /// How far the device's clock is ahead of this one.
    TimeSpan TimeSkip() const { return DateTime::UtcNow() - UtcNow(); }
    double TimeSkipSeconds() const { return TimeSkip().Abs().TotalSeconds(); }
    bool IsTimeSkipDetected() const;
    void ThrowIfUnprotected() const;

private:
    Task<> AnnounceAtEndOfFrame();
};

/// A clock has been installed, or has finished synchronising, with or without success.
struct OnProtectedTimeChanged {
    Ref<ProtectedTime> protectedTime;
};

/// Refuses work that needs a trusted time.
class UnprotectedTimeException : public std::runtime_error {
public:
    UnprotectedTimeException() : std::runtime_error("Time is not protected") {}
};

}  // namespace Tandwick
